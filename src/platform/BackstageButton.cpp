/*
 * Composes the button from child labels in a layout and paints only a translucent highlight behind
 * them. The labels also hold the texts that title() and description() return.
 */
#include "platform/BackstageButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

QLabel *caption(const QString &text, QWidget *button)
{
    auto *label = new QLabel(text, button);
    // Presses and hovering must reach the button, not the label on top of it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(QFont("Segoe UI", 10));
    return label;
}

} // namespace

BackstageButton::BackstageButton(const QIcon &icon, const QString &title, const QString &description,
                                 QWidget *parent)
    : QAbstractButton(parent), m_title(caption(title, this)), m_description(caption(description, this))
{
    setIcon(icon);
    // The button's own text stays empty, so assistive tools need the name set here.
    setAccessibleName(title);
    setAccessibleDescription(description);
    // Repaints on enter and leave, which the underMouse() test in paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *picture = new QLabel(this);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setPixmap(icon.pixmap(64, 64));
    m_description->setWordWrap(true);
    m_description->setStyleSheet("color: #6f6f6f");

    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(m_title);
    texts->addWidget(m_description);
    // Takes up spare height, so the texts stay level with the top of the picture.
    texts->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 3, 5, 3);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
}

QString BackstageButton::title() const
{
    return m_title->text();
}

QString BackstageButton::description() const
{
    return m_description->text();
}

void BackstageButton::paintEvent(QPaintEvent *)
{
    if (!isDown() && !underMouse() && !hasFocus())
        return;
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.setPen(highlight);
    painter.setBrush(QColor(highlight.red(), highlight.green(), highlight.blue(), isDown() ? 90 : 40));
    // A one-pixel outline extends one pixel past the rectangle's size, so 100 wide is drawn as 99
    // to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
