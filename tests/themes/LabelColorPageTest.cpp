#include "platform/Look.h"
#include "platform/ShapeFrame.h"
#include "themes/pageBackstageInfo.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

QStringList designerColors(const ColorTheme &theme)
{
    QStringList colors;
    for (Color color :
         {theme.canvas, theme.panel, theme.accent, theme.dark, theme.backdrop, theme.button, theme.handles})
        colors << colorText(color);
    return colors;
}

// The one colour that all of them show, or all of their colours when they differ.
QString common(const QList<Color> &colors)
{
    QStringList texts;
    for (Color color : colors)
        texts << colorText(color);
    texts.removeDuplicates();
    return texts.join(' ');
}

Color background(const QWidget *widget)
{
    return fromQColor(widget->palette().color(QPalette::Window));
}

// Background, frames and theme labels, lines and borders, titles, preview frame.
QStringList pageColors(const pageBackstageInfo &page)
{
    const auto &p = page;
    return {
        colorText(background(&p)),
        common({p.Shape2->fillColor(), p.Shape3->fillColor(), p.Shape4->fillColor(), p.Shape5->fillColor(),
                background(p.Label1), background(p.Label2), background(p.Label3), background(p.Label4),
                background(p.Label5), background(p.Label6), background(p.Label7), background(p.Label8),
                background(p.Label9), background(p.Label10), background(p.Label11), background(p.Label12)}),
        common({p.lineColor(), p.Shape1->borderColor(), p.Shape2->borderColor(), p.Shape3->borderColor(),
                p.Shape4->borderColor(), p.Shape5->borderColor()}),
        common({background(p.Label13), background(p.Label14), background(p.Label15), background(p.label16)}),
        colorText(p.Shape1->fillColor())};
}

QToolButton *themeButton(const pageBackstageInfo &page, int number)
{
    return QList{page.PushButton1, page.PushButton2, page.PushButton3,
                 page.PushButton4, page.PushButton5, page.PushButton6}[number - 1];
}

struct ShownPage {
    explicit ShownPage(const QString &folder) : page(folder)
    {
        page.resize(1190, 641);
        page.show();
        QObject::connect(&page, &pageBackstageInfo::themePicked,
                         [this](const ColorTheme &theme) { picked << designerColors(theme); });
    }
    void pick(int number) { QTest::mouseClick(themeButton(page, number), Qt::LeftButton); }

    pageBackstageInfo page;
    QList<QStringList> picked;
};

const QStringList createdLook{"&HC0FFC0", "&H80FFC0", "&H00C000", "&H80FF80", "&H80FFC0"};

} // namespace

class LabelColorPageTest : public QObject
{
    Q_OBJECT

private slots:
    void picksEachTheme_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("designer"); // canvas panel accent dark backdrop button handles
        QTest::addColumn<QStringList>("page");     // back, panel, line, title, preview fill
        QTest::newRow("green") << 1 << "Green Color Label"
                               << "Change the color of the label. Green color theme"
                               << QStringList{"&H80FF80", "&HC0FFC0", "&H80FF80", "&H008000",
                                              "&H008000", "&H008000", "&H00FF00"}
                               << QStringList{"&HC0FFC0", "&H80FFC0", "&H00C000", "&H80FF80", "&H80FF80"};
        QTest::newRow("yellow") << 2 << "Yellow Color Label"
                                << "Change the color of the label.Yellow color theme"
                                << QStringList{"&H00C0C0", "&HC0FFFF", "&H80FFFF", "&H008080",
                                               "&H008080", "&H00C0C0", "&H00FFFF"}
                                << QStringList{"&HC0FFFF", "&H80FFFF", "&H00C0C0", "&H00FFFF", "&H00FFFF"};
        QTest::newRow("pink") << 3 << "Pink Color Label"
                              << "Change the color of the label. Pink color theme"
                              << QStringList{"&HFF80FF", "&HFFC0FF", "&HFF80FF", "&HFF00FF",
                                             "&HFF80FF", "&HFF80FF", "&HFF00FF"}
                              << QStringList{"&HFFC0FF", "&HFF80FF", "&HC000C0", "&HFFC0FF", "&HFF80FF"};
        QTest::newRow("white") << 4 << "White Color Label"
                               << "Change the color of the label. White color theme"
                               << QStringList{"&HC0C0C0", "&HFFFFFF", "&H80000004", "&H808080",
                                              "&H808080", "&HC0C0C0", "&HFFFFFF"}
                               << QStringList{"&HFFFFFF", "&HFFFFFF", "&H808080", "&HE0E0EE", "&HE0E0EE"};
        QTest::newRow("blue") << 5 << "Blue Color Label"
                              << "Change the color of the label. Blue color theme"
                              << QStringList{"&HFF8080", "&HFFC0C0", "&HFF8080", "&HC00000",
                                             "&HC00000", "&HC0C0C0", "&H800000"}
                              << QStringList{"&HFFC0C0", "&HFFC0C0", "&HFF8080", "&HFF8000", "&HFF8000"};
        QTest::newRow("red") << 6 << "Red Color Label"
                             << "Change the color of the label. Red color theme"
                             << QStringList{"&H8080FF", "&HC0C0FF", "&H8080FF", "&H0000FF",
                                            "&H0000FF", "&HC0C0C0", "&H0000C0"}
                             << QStringList{"&HC0C0FF", "&HC0C0FF", "&H0000C0", "&H8080FF", "&H8080FF"};
    }
    void picksEachTheme()
    {
        QFETCH(int, button);
        QFETCH(QString, caption);
        QFETCH(QString, description);
        QFETCH(QStringList, designer);
        QFETCH(QStringList, page);
        ShownPage shown(PICTURES_FOLDER);
        const auto &p = shown.page;
        const QList<std::pair<QLabel *, QLabel *>> texts{{p.Label1, p.Label2},  {p.Label4, p.Label3},
                                                         {p.Label7, p.Label6},  {p.Label5, p.Label8},
                                                         {p.Label9, p.Label10}, {p.Label11, p.Label12}};
        QCOMPARE(texts[button - 1].first->text(), caption);
        QCOMPARE(texts[button - 1].second->text(), description);
        QCOMPARE(themeButton(p, button)->toolTip(), caption);

        shown.pick(button);
        QCOMPARE(shown.picked, QList<QStringList>{designer});
        QCOMPARE(pageColors(p), page);

        // The preview, unscaled, is the designer in the theme's canvas, panel and handle colours.
        const QImage preview = p.ImagePreview->icon().pixmap(p.ImagePreview->iconSize()).toImage();
        QCOMPARE(p.ImagePreview->iconSize(), QSize(342, 183));
        QCOMPARE(colorText(fromQColor(preview.pixelColor(102, 60))), designer[0]);
        QCOMPARE(colorText(fromQColor(preview.pixelColor(2, 150))), designer[1]);
        QCOMPARE(colorText(fromQColor(preview.pixelColor(116, 62))), designer[6]);
    }

    void startsInItsOwnLook()
    {
        ShownPage shown(PICTURES_FOLDER);
        QCOMPARE(pageColors(shown.page), createdLook);
        QVERIFY(!shown.page.ImagePreview->icon().isNull());
        QCOMPARE(shown.page.Label14->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        for (QLabel *title : {shown.page.Label13, shown.page.Label15})
            QCOMPARE(title->text(), "Press Image and Return Menu");
        for (QLabel *title : {shown.page.Label14, shown.page.label16})
            QCOMPARE(title->text(), "Change the color of theme");
    }

    void aMissingPreviewStillAppliesTheTheme()
    {
        QTemporaryDir empty;
        ShownPage shown(empty.path());
        shown.pick(6);
        QCOMPARE(shown.picked.size(), 1);
        QCOMPARE(shown.picked[0][0], "&H8080FF");
        QCOMPARE(pageColors(shown.page)[1], "&HC0C0FF");
        QVERIFY(shown.page.ImagePreview->icon().isNull());
        QCOMPARE(shown.page.ImagePreview->size(), QSize(342, 183)); // still there to click
    }

    void greenAfterYellowBringsTheGreenPageBack()
    {
        ShownPage shown(PICTURES_FOLDER);
        shown.pick(2);
        shown.pick(1);
        QCOMPARE(pageColors(shown.page),
                 (QStringList{"&HC0FFC0", "&H80FFC0", "&H00C000", "&H80FF80", "&H80FF80"}));
    }

    void aClickOnThePreviewAsksToReturn()
    {
        ShownPage shown(PICTURES_FOLDER);
        QSignalSpy returned(&shown.page, &pageBackstageInfo::previewClicked);
        QTest::mouseClick(shown.page.ImagePreview, Qt::LeftButton);
        QCOMPARE(returned.size(), 1);
        QVERIFY(shown.picked.isEmpty()); // and changed no colour
        QCOMPARE(pageColors(shown.page), createdLook);
    }
};

QTEST_MAIN(LabelColorPageTest)
#include "LabelColorPageTest.moc"
