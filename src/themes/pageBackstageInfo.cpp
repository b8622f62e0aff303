/*
 * Builds and colours a page of six theme choices around a preview picture. Small helpers make the
 * buttons, labels and frames without a parent; the constructor keeps them in the members, and
 * layOut puts them into the grid that gives them to the page. setPageColors colours the child
 * controls directly but only stores the line colour, which paintEvent uses, with the children's
 * current geometry, to draw the lines between them. A picked theme and a click on the preview
 * leave the page as signals.
 */
#include "themes/pageBackstageInfo.h"

#include "common/Units.h"
#include "platform/Look.h"
#include "platform/ShapeFrame.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr QSize previewSize(342, 183); // 5130 x 2745 twips
constexpr int lineMargin = 16;         // between the preview's frame and the lines around it
constexpr int descriptionWidth = 210;

// The button shows only its icon, so the caption reaches the user as a tooltip and assistive tools
// as the accessible name.
QToolButton *themeButton(const QString &icon, const QString &caption)
{
    auto *button = new QToolButton;
    button->setIcon(programIcon(icon));
    button->setIconSize({64, 64});
    // At the 15 twips a pixel of previewSize (5130 / 342) this is 89 x 81 pixels, which leaves a
    // border around the 64-pixel icon.
    button->setFixedSize(twipsToPixels(QSizeF(1335, 1215)));
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    return button;
}

QLabel *label(const QString &text, const QFont &font, Color color = blackColor)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    setColor(label, QPalette::WindowText, toQColor(color));
    // A QLabel normally lets its parent show through; with auto fill it paints a background of its
    // own.
    label->setAutoFillBackground(true);
    // Maximum keeps the label no taller than its size hint, so spare height goes to the stretches
    // around it and not into the coloured label.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return label;
}

QLabel *caption(const QString &text)
{
    QLabel *caption = label(text, QFont("Segoe UI", 10, QFont::Bold), 0x5B5B5B);
    caption->setFixedWidth(descriptionWidth);
    return caption;
}

// Two lines, so that three themes fit side by side on a small screen.
QLabel *description(const QString &text)
{
    QLabel *description = label(text, QFont("Segoe UI", 8));
    description->setWordWrap(true);
    description->setFixedWidth(descriptionWidth);
    return description;
}

QLabel *title(const QString &text, qreal size)
{
    // The size is set separately because this constructor of QFont takes whole points, and 14.25
    // or 15.75 would lose the fraction.
    QFont font("Segoe UI Semibold");
    font.setPointSizeF(size);
    font.setBold(true);
    QLabel *title = label(text, font, 0x3B3B3B);
    title->setMargin(4);
    return title;
}

// A frame with one control inside, a small margin around it.
ShapeFrame *frame(Qt::PenStyle border, QWidget *content)
{
    auto *frame = new ShapeFrame(ShapeFrame::Rectangle, border);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 8, 8, 8);
    // The alignment keeps the content at its own size instead of letting the layout stretch it
    // across the frame.
    layout->addWidget(content, 0, Qt::AlignLeft | Qt::AlignTop);
    return frame;
}

// The returned layout has no parent: the caller must add it to another layout, which then owns it
// and brings the three controls to its widget. The equal stretches above and below keep the two
// texts centred beside the button.
QLayout *themeChoice(QToolButton *button, QLabel *caption, QLabel *description)
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addStretch();
    texts->addWidget(caption, 0, Qt::AlignLeft);
    texts->addWidget(description, 0, Qt::AlignLeft);
    texts->addStretch();
    auto *choice = new QHBoxLayout;
    choice->setSpacing(15);
    choice->addWidget(button);
    choice->addLayout(texts);
    return choice;
}

} // namespace

// Members are initialised in the order in which the header declares them, not in the order written
// here. ImagePreview must therefore stay declared before Shape1, and the four titles before Shape2
// to Shape5, because each frame takes its finished content.
pageBackstageInfo::pageBackstageInfo(const QString &pictureFolder, QWidget *parent)
    : QWidget(parent), PushButton1(themeButton("greentheme", "Green Color Label")),
      PushButton2(themeButton("yellowtheme", "Yellow Color Label")),
      PushButton3(themeButton("pinktheme", "Pink Color Label")),
      PushButton4(themeButton("whitetheme", "White Color Label")),
      PushButton5(themeButton("bluetheme", "Blue Color Label")),
      PushButton6(themeButton("redtheme", "Red Color Label")), Label1(caption("Green Color Label")),
      Label2(description("Change the color of the label. Green color theme")),
      Label3(description("Change the color of the label.Yellow color theme")),
      Label4(caption("Yellow Color Label")), Label5(caption("White Color Label")),
      Label6(description("Change the color of the label. Pink color theme")),
      Label7(caption("Pink Color Label")),
      Label8(description("Change the color of the label. White color theme")),
      Label9(caption("Blue Color Label")),
      Label10(description("Change the color of the label. Blue color theme")),
      Label11(caption("Red Color Label")),
      Label12(description("Change the color of the label. Red color theme")), ImagePreview(new QToolButton),
      Shape1(frame(Qt::DashLine, ImagePreview)), Label13(title("Press Image and Return Menu", 14.25)),
      Label14(title("Change the color of theme", 15.75)),
      Label15(title("Press Image and Return Menu", 14.25)),
      label16(title("Change the color of theme", 15.75)), Shape2(frame(Qt::DashDotDotLine, label16)),
      Shape3(frame(Qt::DashDotDotLine, Label14)), Shape4(frame(Qt::DashDotDotLine, Label13)),
      Shape5(frame(Qt::DashDotDotLine, Label15)), m_pictureFolder(pictureFolder)
{
    Label14->setAlignment(Qt::AlignCenter);
    // Without border and padding the picture fills the button exactly, whose fixed size is that of
    // the picture.
    ImagePreview->setStyleSheet("QToolButton { border: none; background: transparent; padding: 0; }");
    ImagePreview->setAccessibleName("Press Image and Return Menu");
    showPreview(programPicture("verde.png"));
    layOut();
    setPageColors({0xC0FFC0, 0x80FFC0, 0x00C000, 0x80FF80, 0x80FFC0});

    // Position alone pairs the buttons with pageThemes, so both must keep the same order: index 3
    // is PushButton4, the white one.
    int index = 0;
    for (QToolButton *button :
         {PushButton1, PushButton2, PushButton3, PushButton4, PushButton5, PushButton6}) {
        const ColorTheme &theme = pageThemes[index++];
        connect(button, &QToolButton::clicked, this, [this, &theme] { applyPageTheme(theme); });
    }
    // The click is passed on as a signal; the page does not close or hide itself.
    connect(ImagePreview, &QToolButton::clicked, this, &pageBackstageInfo::previewClicked);
}

QString pageBackstageInfo::defaultPictureFolder()
{
    // The program's own folder is used, so the result does not depend on the directory the program
    // was started from.
    return QCoreApplication::applicationDirPath() + "/pic";
}

// The Shapes are the page's frames; the lines between them are drawn by the page itself. The corner
// frames reach into the middle column, so that the side columns need be no wider than the themes and
// the page fits beside the backstage menu on a screen 1280 pixels wide.
void pageBackstageInfo::layOut()
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // The gap is 32 pixels: the rectangle that paintEvent draws stands 16 from the preview's
    // frame, which leaves another 16 before the side column.
    layout->setHorizontalSpacing(2 * lineMargin);
    layout->addWidget(Shape2, 0, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(Shape4, 0, 1, 1, 2, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(themeChoice(PushButton1, Label1, Label2), 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // Captions and descriptions belong to a button by their text, not by their number: yellow is
    // PushButton2 with Label4 and Label3, pink is PushButton3 with Label7 and Label6.
    layout->addLayout(themeChoice(PushButton2, Label4, Label3), 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addLayout(themeChoice(PushButton6, Label11, Label12), 2, 2, Qt::AlignLeft | Qt::AlignBottom);
    // The preview spans rows 2 and 3. The side themes of row 2 sit at the bottom of their cells
    // and those of row 3 at the top, so they meet at the height where paintEvent draws its
    // horizontal lines.
    layout->addWidget(Shape1, 2, 1, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addLayout(themeChoice(PushButton3, Label7, Label6), 3, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(themeChoice(PushButton5, Label9, Label10), 3, 2, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(themeChoice(PushButton4, Label5, Label8), 4, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Shape5, 5, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(Shape3, 5, 1, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    // Only the side columns stretch, and equally, so the middle column keeps the width its content
    // needs.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    for (int row : {1, 2, 3, 4})
        layout->setRowStretch(row, 1);
}

void pageBackstageInfo::applyPageTheme(const ColorTheme &theme)
{
    showPreview(QPixmap(m_pictureFolder + '/' + theme.preview));
    emit themePicked(theme);
    setPageColors({theme.pageBack, theme.pagePanel, theme.pageLine, theme.pageTitle, theme.previewFill});
}

// Unscaled, as large as the picture; without one the place stays as large as a preview.
void pageBackstageInfo::showPreview(const QPixmap &picture)
{
    const QSize size = picture.isNull() ? previewSize : picture.size();
    ImagePreview->setIcon(picture);
    ImagePreview->setIconSize(size);
    ImagePreview->setFixedSize(size);
}

void pageBackstageInfo::setPageColors(const PageColors &colors)
{
    setBackColor(this, colors.back);
    for (ShapeFrame *frame : {Shape2, Shape3, Shape4, Shape5})
        frame->setFillColor(colors.panel);
    for (QLabel *label :
         {Label1, Label2, Label3, Label4, Label7, Label6, Label5, Label8, Label10, Label9, Label11, Label12})
        setBackColor(label, colors.panel);
    // The lines belong to no child control that would repaint itself, so the page must be asked to
    // draw again.
    m_lineColor = colors.line;
    update();
    for (ShapeFrame *frame : {Shape5, Shape2, Shape3, Shape4, Shape1})
        frame->setBorderColor(colors.line);
    for (QLabel *title : {Label15, Label13, Label14, label16})
        setBackColor(title, colors.title);
    // The preview's frame shares only the border colour with the other frames.
    Shape1->setFillColor(colors.previewFill);
}

void pageBackstageInfo::paintEvent(QPaintEvent *)
{
    // Children are painted over the page, so a line that runs under a control is hidden there. The
    // geometry is read at each painting, which lets the lines follow a preview of another size.
    QPainter painter(this);
    const QRect around = Shape1->geometry().adjusted(-lineMargin, -lineMargin, lineMargin, lineMargin);
    const int middle = around.center().y();
    painter.setPen(QPen(toQColor(m_lineColor), 1, Qt::DashDotDotLine));
    painter.drawRect(around);
    // The lines end 360 twips from the left edge and 450 from the right, 24 and 30 pixels at 15
    // twips a pixel.
    painter.drawLine(around.left(), middle, twipsToPixels(360), middle);
    painter.drawLine(around.right(), middle, width() - twipsToPixels(450), middle);
    painter.setPen(QPen(toQColor(m_lineColor), 1, Qt::DashLine));
    // Each diagonal joins a corner of the rectangle to the facing corner of the frame beyond it,
    // as its top left to the bottom right of Shape2.
    painter.drawLine(around.topLeft(), Shape2->geometry().bottomRight());
    painter.drawLine(around.topRight(), Shape4->geometry().bottomLeft());
    painter.drawLine(around.bottomLeft(), Shape5->geometry().topRight());
    painter.drawLine(around.bottomRight(), Shape3->geometry().topLeft());
}
