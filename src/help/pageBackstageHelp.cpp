/*
 * Builds a column of controls and draws a ring of icons round it. The constructor creates the
 * controls, layOut puts them in the column, and each resize or new layout then makes placeRing
 * measure Shape1 and Shape3 where the layout left them. From these it works out an ellipse,
 * spreads the icons along it and keeps it in m_ring for paintEvent. The icons are children of the
 * page but not part of its layout, so placeRing has to position them. The buttons lead to web
 * documents or to notices.
 */
#include "help/pageBackstageHelp.h"

#include "common/Units.h"
#include "help/WebDocuments.h"
#include "platform/BackstageButton.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/ShapeFrame.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtMath>

namespace {

constexpr Color pageColor = 0xC0FFCC;
constexpr Color ringColor = 0x80FFC0;
constexpr Color titleColor = 0x00C000;
constexpr Color websiteColor = 0x008000;
// One icon lies on Shape1 and the other 37 are spread along the ring.
constexpr int ringIcons = 38;
constexpr int iconSize = 32;
constexpr int ringGap = 10;         // between the ring's icons and the controls they go round
// The width is an upper limit for the ring; its height follows from where the controls lie.
constexpr QSize ringSize(737, 521); // 11055 x 7815 twips

QLabel *label(const QString &text, const QFont &font, Color color = blackColor)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    setColor(label, QPalette::WindowText, toQColor(color));
    return label;
}

QFont segoe(qreal points, bool bold = false, bool italic = false)
{
    QFont font("Segoe UI");
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

ShapeFrame *circle(int borderWidth, std::initializer_list<QWidget *> contents)
{
    auto *frame = new ShapeFrame(ShapeFrame::Ellipse, Qt::SolidLine, borderWidth);
    frame->setBorderColor(ringColor);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 24, 24, 24);
    for (QWidget *widget : contents)
        layout->addWidget(widget, 0, Qt::AlignCenter);
    return frame;
}

QList<QLabel *> iconRing(QWidget *page)
{
    QList<QLabel *> icons;
    const QPixmap icon = programIcon("program").pixmap(iconSize, iconSize);
    for (int n = 0; n < ringIcons; ++n) {
        icons << new QLabel(page);
        icons.back()->setPixmap(icon);
        icons.back()->setFixedSize(iconSize, iconSize);
    }
    return icons;
}

BackstageButton *backstageButton(const QString &icon, const QString &title, const QString &description,
                                 double widthTwips)
{
    auto *button = new BackstageButton(programIcon(icon), title, description);
    button->setFixedSize(twipsToPixels(QSizeF(widthTwips, 1095)));
    return button;
}

// An ellipse through the top point, whose lowest point lies at the bottom, and the angle of the
// top point on it.
struct Ring {
    QRectF ellipse;
    qreal topAngle;
};

// The ellipse's centre lies b above its lowest point, and the top point lies b * sine above that
// centre, so bottom - top.y() = b * (1 + sine). With width 200, centreX 100, top (160, 0) and
// bottom 180, cosine is 0.6, sine 0.8 and b 100, and the rectangle starts at y = -20.
Ring ringThrough(QPointF top, qreal bottom, qreal centreX, qreal width)
{
    const qreal a = width / 2;
    // Beyond 1 either way the square root would have no real value; the limit of 0.8 keeps sine at
    // 0.6 or more. A top point further out than that no longer lies exactly on the ellipse.
    const qreal cosine = std::clamp((top.x() - centreX) / a, -0.8, 0.8);
    const qreal sine = std::sqrt(1 - cosine * cosine);
    const qreal b = (bottom - top.y()) / (1 + sine);
    return {{centreX - a, bottom - 2 * b, width, 2 * b}, qRadiansToDegrees(std::atan2(sine, cosine))};
}

// Points at equal distances along the ring, going round from its top point and keeping clear of it
// by the given length on either side.
QList<QPointF> evenlyAround(const Ring &ring, qreal clear, int count)
{
    QPainterPath path;
    path.arcMoveTo(ring.ellipse, ring.topAngle);
    path.arcTo(ring.ellipse, ring.topAngle, -360);
    // The first and last points lie at clear and at length - clear with count - 1 steps between
    // them, so count must be at least 2. A length of 1000, clear 50 and count 10 give steps of
    // 100, from 50 to 950.
    const qreal step = (path.length() - 2 * clear) / (count - 1);
    QList<QPointF> points;
    // On a curve the path's percentage does not grow evenly with the length, so each length goes
    // through percentAtLength first.
    for (int n = 0; n < count; ++n)
        points << path.pointAtPercent(path.percentAtLength(clear + n * step));
    return points;
}

void centreOn(QWidget *widget, QPointF centre)
{
    widget->move((centre - QRectF(widget->rect()).center()).toPoint());
}

// Centres the widget on its own row, its centre moved right by offset pixels.
void addShifted(QVBoxLayout *column, QWidget *widget, int offset)
{
    // The two stretches share the space left over equally, so the extra space on one side must be
    // twice the offset. In a row 500 wide, a widget of 100 with offset 80 gets 160 in front and
    // 120 from each stretch; its centre lies at 330, 80 right of the middle.
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addSpacing(std::max(0, 2 * offset));
    row->addWidget(widget);
    row->addSpacing(std::max(0, -2 * offset));
    row->addStretch();
    column->addLayout(row);
}

} // namespace

// Shape3 takes in Label4 and Label6, and members are initialised in the order of their
// declaration, so these two must stay declared before it.
pageBackstageHelp::pageBackstageHelp(QWidget *parent)
    : QWidget(parent), Shape1(circle(5, {})), Label3(label("Quorvadine  Ex", segoe(9.75, true), titleColor)),
      lblVersion(label("Version 4.0.3", segoe(9))),
      PushButton1(new QPushButton(webAddresses().copyrightNotice)),
      btnHelp(backstageButton("help", "Help", "Get help", 5175)),
      btnGettingStarted(backstageButton("guide", "Getting Started", "Quick start guide", 5055)),
      btnContactUs(backstageButton("contact", "Contact Us",
                                   "Let us know if you need help or how we can make our Products better.",
                                   5055)),
      Label4(label("Website:", segoe(12, true, true), websiteColor)),
      Label6(label(webAddresses().websiteAddress, segoe(11.25, true), websiteColor)),
      Shape3(circle(5, {Label4, Label6})), Image1(iconRing(this))
{
    setBackColor(this, pageColor);
    setBackColor(Label3, whiteColor);
    setBackColor(Label4, ringColor);
    Label4->setMargin(2);
    Label6->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Shape1->setFixedSize(twipsToPixels(QSizeF(1215, 1215)));
    Shape3->setFixedSize(twipsToPixels(QSizeF(5295, 2175)));
    PushButton1->setMinimumSize(twipsToPixels(QSizeF(5775, 615)));
    layOut();
    for (QLabel *icon : Image1)
        icon->raise(); // over the controls that the layout took in

    connect(btnGettingStarted, &QAbstractButton::clicked, this,
            [] { openWebDocument(webAddresses().quickStartGuideAddress, "quick start guide"); });
    connect(btnHelp, &QAbstractButton::clicked, this, &openUserGuide);
    connect(btnContactUs, &QAbstractButton::clicked, this, &pageBackstageHelp::btnContactUs_Click);
    connect(PushButton1, &QAbstractButton::clicked, this, &pageBackstageHelp::PushButton1_Click);
}

// One column inside the ring, each control moved off the middle as on the page it copies.
void pageBackstageHelp::layOut()
{
    auto *titles = new QWidget;
    auto *titleColumn = new QVBoxLayout(titles);
    titleColumn->setContentsMargins({});
    titleColumn->addWidget(Label3, 0, Qt::AlignLeft);
    titleColumn->addWidget(lblVersion, 0, Qt::AlignLeft);
    Label3->setMinimumWidth(twipsToPixels(2535));

    auto *column = new QVBoxLayout(this);
    // A ring icon can have its centre 26 pixels below Shape3 and reach 16 further, 42 in all,
    // which the bottom margin of 64 takes in.
    column->setContentsMargins(iconSize, iconSize / 2, iconSize, 2 * iconSize);
    column->addStretch();
    addShifted(column, Shape1, 96);
    addShifted(column, titles, 80);
    addShifted(column, PushButton1, 0);
    addShifted(column, btnHelp, 52);
    addShifted(column, btnGettingStarted, -80);
    addShifted(column, btnContactUs, 64);
    addShifted(column, Shape3, 8);
    column->addStretch();
}

void pageBackstageHelp::btnContactUs_Click()
{
    const QString address = webAddresses().supportContactAddress;
    Dialogs &dialogs = Dialogs::instance();
    dialogs.information(" !] :] :>- - -< We will try to help you as quickly as possible >- - -<: [: [¡");
    dialogs.information(address.isEmpty() ? "No e-mail address is configured for support"
                                          : "- - - - [:-)  " + address + "  (-:] - - - -");
    dialogs.information("- - We look forward to your questions or suggestions - -");
    dialogs.information(" :] :] -oo -oo -oo  [:-Thank you for helping us improve, every day we try to be "
                        "better-:] +oo +oo +oo  [: [:");
}

void pageBackstageHelp::PushButton1_Click()
{
    Dialogs::instance().information(webAddresses().copyrightMessage);
    Dialogs::instance().information("Thanks for trying :] Quorvadine Ex [:");
}

bool pageBackstageHelp::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    // A LayoutRequest can move Shape1 and Shape3 without a change in the page's size, so Resize
    // alone would leave the ring behind.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        placeRing();
    return done;
}

// The big circle from the circle at the top down round the web site, the program's icon all around
// it: the first on the circle at the top, the others at equal distances clear of every control.
void pageBackstageHelp::placeRing()
{
    const QRectF top = Shape1->geometry();
    const QRectF bottom = Shape3->geometry();
    // A page 700 wide gives a ring of 636. The lower limit of 64 keeps ringThrough from dividing
    // by zero on a very narrow page.
    const qreal width = std::max(std::min(ringSize.width(), this->width() - 2 * iconSize), 2 * iconSize);
    const Ring ring =
        ringThrough(top.center(), bottom.bottom() + ringGap + iconSize / 2.0, bottom.center().x() - 4, width);
    // Half the circle, the gap and half an icon's diagonal: with a circle 81 wide, 40.5 + 10 +
    // 22.6 = 73.1.
    const qreal clear = top.width() / 2 + ringGap + iconSize * M_SQRT1_2;
    const QList<QPointF> places = evenlyAround(ring, clear, ringIcons - 1);
    centreOn(Image1[0], top.center());
    for (int n = 1; n < ringIcons; ++n)
        centreOn(Image1[n], places[n - 1]);
    m_ring = ring.ellipse;
    update();
}

void pageBackstageHelp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page paints beneath its children, so the filled ellipse does not cover the controls.
    painter.setPen(QPen(toQColor(ringColor), 10));
    painter.setBrush(toQColor(pageColor));
    painter.drawEllipse(m_ring);
}
