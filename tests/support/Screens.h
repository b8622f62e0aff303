#pragma once

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

// The two screens of fixtures/screens.json, on which the tests that look at whole windows run.
inline void addScreenRows()
{
    QTest::addColumn<QString>("screen");
    for (const char *name : {"1366x768", "1280x1024"})
        QTest::newRow(name) << name;
}

inline QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qFatal("No screen %s: the test runs on the screens of fixtures/screens.json", qPrintable(name));
}

// Whether it is on screen with no part of it cut off by a parent or by the edge of the screen.
inline bool isWhollyShown(const QWidget *widget)
{
    if (!widget->isVisible())
        return false;
    for (const QWidget *part = widget; !part->isWindow(); part = part->parentWidget()) {
        if (!part->parentWidget()->rect().contains(part->geometry()))
            return false;
    }
    return widget->screen()->geometry().contains(widget->window()->frameGeometry());
}

// Whether the label is wholly shown and wide and high enough for its one line of text.
inline bool showsAllOfItsText(const QLabel *label)
{
    const QRect room = label->contentsRect().marginsRemoved(QMargins() + label->margin());
    const QFontMetrics metrics = label->fontMetrics();
    return isWhollyShown(label) && metrics.horizontalAdvance(label->text()) <= room.width() &&
           metrics.height() <= room.height();
}
