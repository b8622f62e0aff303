#include "print/Form9.h"

#include "common/Units.h"
#include "platform/Look.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

// Snap ITC where it is installed, else DejaVu Sans: the program's packages install that one, so the
// splash looks the same wherever Snap ITC is missing.
QFont snapItc(int points)
{
    QFont::insertSubstitution("Snap ITC", "DejaVu Sans");
    return QFont("Snap ITC", points);
}

// A line of the splash, centred in its place given in twips, the picture seen around its text.
QLabel *line(const QString &text, int points, Color color, const QRectF &place, QWidget *splash)
{
    auto *label = new QLabel(text, splash);
    label->setFont(snapItc(points));
    label->setAlignment(Qt::AlignCenter);
    setColor(label, QPalette::WindowText, toQColor(color));
    label->setGeometry(twipsToPixels(place));
    return label;
}

} // namespace

Form9::Form9(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint),
      Label1(line("LOADING DATA...", 72, 0x80FF80, {-960, 1920, 18255, 2535}, this)),
      Label2(line(" Showing Print Form !!!", 48, 0x00FF00, {1200, 3960, 18255, 3735}, this)),
      Label3(line("please...", 72, 0x00C000, {-5160, 5160, 17175, 2535}, this)),
      Label4(line("a few seconds", 48, 0x008000, {0, 6840, 18255, 3735}, this)),
      m_picture(programPicture("background.png", "splash"))
{
    setWindowTitle("Form9");
    setBackColor(this, whiteColor);
}

// The geometry too, for a desktop whose window manager does not maximize it.
void Form9::setVisible(bool visible)
{
    if (visible) {
        QScreen *screen = (parentWidget() ? parentWidget() : this)->screen();
        setScreen(screen);
        setGeometry(screen->availableGeometry());
        setWindowState(Qt::WindowMaximized);
    }
    QWidget::setVisible(visible);
}

// The picture at the top left as large as it is, white beyond it.
void Form9::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}
