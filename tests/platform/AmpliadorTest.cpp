/*
 * Checks the magnifier in three ways: which part of the screen it shows around the pointer, how
 * its zoom steps and refuses values below its limit, and that it keeps reporting the cursor once
 * shown.
 */
#include "platform/Ampliador.h"

#include "support/ScriptedDialogs.h"

#include <QSignalSpy>
#include <QTest>

class AmpliadorTest : public QObject
{
    Q_OBJECT

private slots:
    void staysOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("corner");
        // A 305 by 121 view at zoom 2 shows 152 by 60 of the screen, centred on the pointer: 1000
        // - 76 = 924 and 500 - 30 = 470. At the edges the rectangle is shifted, not cut: 1920 -
        // 152 = 1768.
        QTest::newRow("middle") << QPoint(1000, 500) << QPoint(924, 470);
        QTest::newRow("top left") << QPoint(10, 10) << QPoint(0, 0);
        QTest::newRow("bottom right") << QPoint(1919, 1079) << QPoint(1768, 1020);
    }
    void staysOnTheScreen()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, corner);
        QCOMPARE(Ampliador::sourceRect(pointer, {305, 121}, 2, {1920, 1080}), QRect(corner, QSize(152, 60)));
    }

    void zoomNeverReachesZero()
    {
        ScriptedDialogs dialogs;
        Ampliador magnifier;
        magnifier.setZoomValue(-2);
        QCOMPARE(dialogs.takeMessages(),
                 QStringList{"El factor de Zoom no puede ser menor o iguala 0. Se dejará en 1"});
        QList<double> steps;
        // From the 1 that the refused -2 left, zooming out halves to 0.5 and stops there; zooming
        // in returns to 1, then goes up by whole steps.
        for (char step : QByteArray("--+++-")) {
            step == '+' ? magnifier.ZoomIn() : magnifier.ZoomOut();
            steps << magnifier.ZoomValue();
        }
        QCOMPARE(steps, QList<double>({0.5, 0.5, 1, 2, 3, 2}));
    }

    void ticksOnceShown()
    {
        Ampliador magnifier;
        QSignalSpy ticks(&magnifier, &Ampliador::CursorValue);
        magnifier.show();
        QCursor::setPos(100, 100);
        QTRY_VERIFY(ticks.size() >= 2);
    }
};

QTEST_MAIN(AmpliadorTest)
#include "AmpliadorTest.moc"
