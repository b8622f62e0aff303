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

namespace {

// Grey, as a disabled control's text is.
const QColor disabledText(140, 140, 140);
const QColor windowGrey(240, 240, 240);

bool isTextRole(QPalette::ColorRole role)
{
    return role == QPalette::Text || role == QPalette::WindowText || role == QPalette::ButtonText;
}

// Halfway to the grey of a window, so that a face of any colour no longer looks like one to press.
QColor faded(const QColor &color)
{
    return QColor((color.red() + windowGrey.red()) / 2, (color.green() + windowGrey.green()) / 2,
                  (color.blue() + windowGrey.blue()) / 2);
}

} // namespace

// Disabled text stays grey, and a disabled button's face fades.
void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    if (!isTextRole(role))
        palette.setColor(QPalette::Disabled, role, role == QPalette::Button ? faded(color) : color);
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
    QPalette palette(windowGrey);
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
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
