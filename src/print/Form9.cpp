#include "print/Form9.h"

#include "platform/Look.h"

#include <QLabel>
#include <QVBoxLayout>

Form9::Form9(QWidget *owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowState(Qt::WindowMaximized);
    setBackColor(this, whiteColor);
    auto *lines = new QVBoxLayout(this);
    const auto addLine = [&](const QString &text, int points, Color color) {
        auto *label = new QLabel(text);
        label->setFont(QFont("Snap ITC", points, QFont::Bold));
        label->setAlignment(Qt::AlignCenter);
        setColor(label, QPalette::WindowText, toQColor(color));
        lines->addWidget(label);
    };
    addLine("LOADING DATA...", 72, 0x80FF80);
    addLine(" Showing Print Form !!!", 48, 0x00FF00);
    addLine("please...", 72, 0x00C000);
    addLine("a few seconds", 48, 0x008000);
}
