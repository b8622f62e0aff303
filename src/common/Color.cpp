/*
 * Converts colours packed as blue, green and red bytes to Qt's colours and to text, and back. A
 * negative value is looked up in the application's palette at each toQColor call, so fromQColor
 * cannot give the system colour back. The text pair keeps all 32 bits, so a system colour survives
 * it.
 */
#include "common/Color.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

namespace {

QPalette::ColorRole systemRole(int index)
{
    switch (index) {
    case 2:  // active title bar
    case 13: // selection
        return QPalette::Highlight;
    case 5:
        return QPalette::Base;
    case 6: // window frame
    case 7: // menu text
    case 8:
        return QPalette::WindowText;
    case 9: // title bar text
    case 14:
        return QPalette::HighlightedText;
    case 15:
        return QPalette::Button;
    case 16: // button shadow
    case 17: // greyed text
        return QPalette::Dark;
    case 18:
        return QPalette::ButtonText;
    case 20:
        return QPalette::Light;
    case 21:
        return QPalette::Shadow;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(Color color)
{
    if (color < 0)
        return QGuiApplication::palette().color(systemRole(color & 0xFF));
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

Color fromQColor(const QColor &color)
{
    return color.blue() << 16 | color.green() << 8 | color.red();
}

QString colorText(Color color)
{
    // Through quint32 a system colour prints as &H80000005 and not with a minus sign; 255 is
    // padded to &H0000FF.
    return "&H" + QString::number(static_cast<quint32>(color), 16).toUpper().rightJustified(6, '0');
}

std::optional<Color> parseColor(const QString &text)
{
    static const QRegularExpression hex(R"(\A\s*&H([0-9A-F]{1,8})&?\s*\z)",
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = hex.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Eight hex digits always fit in 32 bits; a set top bit makes the value negative again.
    return static_cast<Color>(match.captured(1).toUInt(nullptr, 16));
}
