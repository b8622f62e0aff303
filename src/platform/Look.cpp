#include "platform/Look.h"

#include <QLabel>
#include <QPainter>

QIcon programIcon(const QString &name)
{
    Q_INIT_RESOURCE(resources); // they lie in a static library
    return QIcon(QString(":/icons/%1.png").arg(name));
}

QPixmap programPicture(const QString &fileName, const QString &folder)
{
    Q_INIT_RESOURCE(resources);
    return QPixmap(QString(":/%1/%2").arg(folder, fileName));
}

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    // Disabled text stays grey.
    if (role != QPalette::Text && role != QPalette::WindowText)
        palette.setColor(QPalette::Disabled, role, color);
    widget->setPalette(palette);
}

void setBackColor(QWidget *widget, Color color)
{
    setColor(widget, widget->inherits("QAbstractButton") ? QPalette::Button : QPalette::Window,
             toQColor(color));
    widget->setAutoFillBackground(true);
}

QPalette lightPalette()
{
    QPalette palette(QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(140, 140, 140));
    return palette;
}

QLabel *panelTitle(const QString &text)
{
    QFont font("Viner Hand ITC");
    font.setPointSizeF(11.25);
    font.setBold(true);
    auto *label = new QLabel(text);
    label->setFont(font);
    return label;
}

QIcon swatchIcon(Color color)
{
    QPixmap swatch(16, 16);
    swatch.fill(toQColor(color));
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    return swatch;
}
