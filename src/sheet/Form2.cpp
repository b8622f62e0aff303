#include "sheet/Form2.h"

#include "canvas/stretch.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "platform/Dialogs.h"
#include "platform/FlatEdit.h"
#include "platform/Look.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr SheetField::Limits countLimits{0, 100, true};
constexpr SheetField::Limits sizeLimits{0, 9999};
constexpr SheetField::Limits gapLimits{-9999, 9999};
constexpr SheetField::Limits noLimits{};

constexpr double frameWidth = 14655 * 72 / 100.0; // twips
constexpr double frameHeight = 2175;

// A picture drawn afresh at each size, without a button's bevel. Drawing it grabs a widget, which
// sends the window's pending resizes, this one's among them: so a resize only asks for the picture,
// which is drawn once the events of the moment are done; until then the last one is stretched.
class Cover : public QAbstractButton
{
public:
    explicit Cover(std::function<QPixmap(QSize)> picture) : m_picture(std::move(picture)) {}

protected:
    void resizeEvent(QResizeEvent *) override { ask(); }
    void showEvent(QShowEvent *) override { ask(); }
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(rect(), m_shown); }

private:
    void ask()
    {
        if (size() != m_drawnSize && !std::exchange(m_asked, true))
            QMetaObject::invokeMethod(this, [this] { redraw(); }, Qt::QueuedConnection);
    }

    // Only while it shows: drawing puts the default sheet's texts in the fields for a moment, which
    // would take the cursor and the selection from a user at work in them. A resize during the grab
    // asks again, at its own size; the pending resize to the size being drawn asks for nothing.
    void redraw()
    {
        m_asked = false;
        if (!isVisible() || size() == m_drawnSize)
            return;
        m_drawnSize = size();
        m_shown = m_picture(m_drawnSize);
        update();
    }

    std::function<QPixmap(QSize)> m_picture;
    QPixmap m_shown;
    QSize m_drawnSize;
    bool m_asked = false;
};

QLabel *disc(const QColor &color, const QString &meaning)
{
    QPixmap picture(64, 64);
    picture.setDevicePixelRatio(2);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker());
    painter.setBrush(color);
    painter.drawEllipse(2, 2, 28, 28);
    painter.end();

    auto *label = new QLabel;
    label->setPixmap(picture);
    label->setAccessibleName(meaning);
    return label;
}

QLabel *caption(const QString &text, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColor(label, QPalette::WindowText, color);
    return label;
}

QLabel *display(const QString &text, Color background, bool bold)
{
    QLabel *label = caption(text, toQColor(0x008000));
    label->setAlignment(Qt::AlignCenter);
    setBackColor(label, background);
    QFont font = label->font();
    font.setPointSizeF(9.75);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

void drawBorder(QFrame *frame, const QColor &color)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    setColor(frame, QPalette::WindowText, color);
}

} // namespace

Form2::Form2(Project &project, stretch &canvas, QWidget *parent)
    : QWidget(parent), Filas(new SheetField("13", countLimits, 0)),
      columnas(new SheetField("5", countLimits, 0)), Alto(new SheetField("21,2", sizeLimits, -100)),
      Ancho(new SheetField("38", sizeLimits, -100)), superior(new SheetField("10", noLimits, -100)),
      Izquierdo(new SheetField("10,7", noLimits, -100)), horizontal(new SheetField("0", gapLimits, -100)),
      vertical(new SheetField("0", gapLimits, -100)), Frame1(new QFrame),
      Image3(new Cover([this](QSize size) { return coverPicture(size); })),
      Label16(display("01278", 0x80FF80, true)), Label18(display("57 mm    x  105 mm", 0x00FF00, false)),
      Label20(display("10", 0x80FF80, true)), m_project(project), m_sheet(project.sheet()), m_canvas(canvas),
      Image1(disc(QColor(0, 200, 0), "The labels fit on the sheet")),
      Image2(disc(QColor(225, 0, 0), "The labels do not fit on the sheet"))
{
    auto *layout = new QGridLayout(this);
    layout->addWidget(Image3, 0, 0);
    layout->addWidget(Frame1, 0, 0);
    layout->setRowStretch(1, 1);

    buildFrame();
    buildCover();
    Frame1->hide();
    keepTexts();
    connectReactions();
    connectKeys();
    connectEntries();
}

void Form2::buildFrame()
{
    const QColor highlight = palette().color(QPalette::Highlight);
    setBackColor(Frame1, whiteColor);
    drawBorder(Frame1, highlight);

    auto *values = new QGridLayout;
    values->addWidget(Image1, 0, 0);
    values->addWidget(Image2, 0, 0);
    showFit(true);
    const auto addRow = [&](int row, const QString &firstCaption, SheetField *first,
                            const QString &secondCaption, SheetField *second, const QString &unit) {
        values->addWidget(caption(firstCaption, highlight), row, 0);
        values->addWidget(first, row, 1);
        values->addWidget(caption(secondCaption, highlight), row, 2);
        values->addWidget(second, row, 3);
        values->addWidget(caption(unit, highlight), row, 4);
    };
    addRow(0, "Rows:", Filas, "Column:", columnas, "");
    addRow(1, "Height:", Alto, "mm      X         Width:", Ancho, "mm");
    addRow(2, "Top Margin:", superior, "mm           Left Margin:", Izquierdo, "mm");

    const QColor grey = toQColor(0x404040);
    auto *gaps = new QFrame;
    drawBorder(gaps, highlight);
    auto *gapRow = new QHBoxLayout(gaps);
    gapRow->setContentsMargins(6, 6, 6, 6);
    gapRow->setSpacing(4);
    for (QWidget *widget :
         std::initializer_list<QWidget *>{caption("X:", grey), horizontal, caption("mm", grey),
                                          caption("Y:", Qt::black), vertical, caption("mm", grey)})
        gapRow->addWidget(widget);
    gapRow->addStretch();
    horizontal->edit->selectsOnFocus = vertical->edit->selectsOnFocus = false;

    auto *right = new QVBoxLayout;
    right->setSpacing(3);
    right->addLayout(buildDisplay());
    right->addWidget(caption("Distance between label", highlight), 0, Qt::AlignLeft);
    right->addWidget(gaps);

    auto *layout = new QHBoxLayout(Frame1);
    layout->addLayout(values);
    layout->addSpacing(8);
    layout->addLayout(right, 1);
    // The pane's whole width, but never less than the fields need.
    const QSize least = Frame1->sizeHint().expandedTo(twipsToPixels(QSizeF(frameWidth, frameHeight)));
    Frame1->setMinimumWidth(least.width());
    Frame1->setFixedHeight(least.height());
    Frame1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QLayout *Form2::buildDisplay()
{
    const QColor green = toQColor(0x00C000);
    QLabel *title = caption("Selected Label:", Qt::white);
    title->setAlignment(Qt::AlignCenter);
    setBackColor(title, fromQColor(palette().color(QPalette::Highlight)));

    auto *cells = new QGridLayout;
    cells->setSpacing(2);
    cells->setColumnStretch(2, 1);
    cells->addWidget(title, 0, 0);
    cells->addWidget(caption("Ref:", green), 0, 1);
    cells->addWidget(Label16, 0, 2);
    cells->addWidget(caption("Dimens.Label:", green), 1, 0);
    cells->addWidget(Label18, 1, 1, 1, 2);
    cells->addWidget(caption("Nums.Label", green), 2, 0);
    cells->addWidget(Label20, 2, 1, 1, 2);
    return cells;
}

void Form2::buildCover()
{
    Image3->setMinimumWidth(Frame1->minimumWidth());
    Image3->setFixedHeight(Frame1->height());
    Image3->setSizePolicy(Frame1->sizePolicy());
    Image3->setFocusPolicy(Qt::NoFocus);
    connect(Image3, &QAbstractButton::clicked, this,
            [] { Dialogs::instance().information(sheetNotPickedMessage()); });
}

// The cover is a picture of the panel itself, filled in with the default sheet.
QPixmap Form2::coverPicture(QSize size)
{
    QStringList texts{"5", "2", "57", "105", "6", "0", "0", "0"};
    const auto swapTexts = [&] {
        for (SheetField *field : fields()) {
            texts << field->text();
            field->showText(texts.takeFirst());
        }
    };
    // As the panel looks once a project is open, whether or not it is now.
    const bool enabled = Frame1->isEnabledTo(this);
    Frame1->setEnabled(true);
    Frame1->resize(size);
    swapTexts();
    QPixmap picture = Frame1->grab();
    swapTexts();
    Frame1->setEnabled(enabled);
    QPainter(&picture).fillRect(picture.rect(), QColor(255, 255, 255, 110));
    return picture;
}

// Connected before the reactions, so that they find the texts in the project already.
void Form2::keepTexts()
{
    for (SheetField *field : fields()) {
        keepText(field);
        connect(field, &SheetField::fieldChanged, this, [this, field] { keepText(field); });
    }
    connect(&m_project, &Project::panelTextsReplaced, this, &Form2::putTexts);
}

void Form2::keepText(const SheetField *field)
{
    const auto all = fields();
    m_project.setPanelText(PanelField(std::ranges::find(all, field) - all.begin()), field->text());
}

// A load is no edit: the fields show what was saved, and the geometry that the load brought stands,
// however those texts came about. The canvas keeps the loaded size, centred in its host.
void Form2::putTexts()
{
    const SheetPanelTexts texts = m_project.panelTexts();
    const auto all = fields();
    for (size_t i = 0; i < texts.size(); ++i) {
        all[i]->fill(texts[i]);
        keepText(all[i]);
    }
    boundMargin(superior, m_sheet.freeHeight);
    boundMargin(Izquierdo, m_sheet.freeWidth);
    m_canvas.centreInHost();
    marginfit();
}

// The left margin's spinner needs no reaction of its own: it writes the field, whose reaction runs.
void Form2::connectReactions()
{
    const auto react = [this](SheetField *field, void (Form2::*toField)(), void (Form2::*toSpinner)()) {
        if (toField)
            connect(field, &SheetField::fieldChanged, this, toField);
        if (toSpinner)
            connect(field, &SheetField::spinnerChanged, this, toSpinner);
    };
    react(Filas, &Form2::rowschange, &Form2::rowsspin);
    react(columnas, &Form2::columnschange, &Form2::columnsspin);
    react(Alto, &Form2::heightchange, &Form2::heightchange);
    react(Ancho, &Form2::widthchange, &Form2::widthchange);
    react(superior, &Form2::topchange, &Form2::topspin);
    react(Izquierdo, &Form2::leftchange, nullptr);
    react(horizontal, &Form2::gapxchange, &Form2::gapxchange);
    react(vertical, &Form2::gapychange, &Form2::gapychange);
}

void Form2::connectKeys()
{
    const auto all = fields();
    for (size_t i = 0; i < all.size(); ++i) {
        connect(all[i], &SheetField::enterPressed, all[(i + 1) % all.size()], &SheetField::focusAndSelect);
        connect(all[i], &SheetField::periodPressed, this, [next = all[i] == Ancho ? superior : Alto] {
            Dialogs::instance().information("Use a comma instead of a period");
            next->focusAndSelect();
        });
    }
}

// A text that is not a number stands in the field, and so in the project, until the user leaves it.
void Form2::setpanelfield(SheetField *field, const QString &text)
{
    field->setText(text);
    keepText(field);
}

// A refused entry leaves the panel, the geometry and the canvas as they were before it.
void Form2::connectEntries()
{
    for (SheetField *field : fields()) {
        connect(field, &SheetField::entryStarted, this, [this] { m_beforeEntry = snapshot(); });
        connect(field, &SheetField::entryRefused, this, [this] { restore(m_beforeEntry); });
    }
}

Form2::Snapshot Form2::snapshot() const
{
    Snapshot taken{{}, m_sheet, m_project.canvas().size, m_project.canvas().position, fits()};
    std::ranges::transform(fields(), taken.fields.begin(), &SheetField::state);
    return taken;
}

void Form2::restore(const Snapshot &before)
{
    const auto all = fields();
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->restore(before.fields[i]);
        keepText(all[i]);
    }
    m_sheet = before.sheet;
    m_project.setCanvasSize(before.canvasSize);
    m_project.setCanvasPosition(before.canvasPosition);
    showFit(before.fits);
}

void Form2::setpanelspinner(SheetField *field, double value)
{
    field->setValue(roundHalfEven(value));
}

void Form2::setSpinnerMaximum(PanelField field, double maximum)
{
    fieldOf(field)->spinner.maximum = maximum;
}

void Form2::setFramesEnabled(bool enabled)
{
    Frame1->setEnabled(enabled);
}

// Only the panel's own background; the frame stays white.
void Form2::setThemeColors(const ColorTheme &theme)
{
    setBackColor(this, theme.panel);
}

bool Form2::isCovered() const
{
    return !Image3->isHidden();
}

// Over the fields, where a user can see why Printer refuses.
void Form2::showCover()
{
    Image3->show();
    Image3->raise();
}

void Form2::uncover()
{
    Image3->hide();
    Frame1->show();
}

bool Form2::fits() const
{
    return Image2->isHidden();
}

void Form2::showFit(bool fits)
{
    Image1->setHidden(!fits);
    Image2->setHidden(fits);
}

void Form2::showSheet(const QString &reference, int labelsPerSheet)
{
    m_sheet.labelsPerSheet = labelsPerSheet;
    Label16->setText(reference);
    Label18->setText(Alto->text() + " mm x  " + Ancho->text() + " mm");
    Label20->setText(numberText(labelsPerSheet));
}

// A reaction runs only when its own field holds a number; it checks the others that it reads. A
// spinner's reaction follows its field's, which has already stored the value.

void Form2::heightchange()
{
    const double height = Alto->number().value();
    m_sheet.setLabelHeight(height);
    boundMargin(superior, m_sheet.freeHeight);
    putMargin(superior, m_sheet.topMargin, centredMargin(m_sheet.freeHeight));
    m_canvas.setHeight(millimetresToTwips(height));
    m_canvas.centreInHost();
}

void Form2::widthchange()
{
    const double width = Ancho->number().value();
    m_sheet.setLabelWidth(width);
    boundMargin(Izquierdo, m_sheet.freeWidth);
    putMargin(Izquierdo, m_sheet.leftMargin, centredMargin(m_sheet.freeWidth));
    m_canvas.setWidth(millimetresToTwips(width));
    m_canvas.centreInHost();
}

void Form2::rowschange()
{
    m_sheet.rows = Filas->spinner.value;
    marginfit();
}

void Form2::rowsspin()
{
    if (const std::optional<double> height = Alto->number())
        showFit(rowsFit(*height, m_sheet.rows));
}

void Form2::columnschange()
{
    m_sheet.columns = columnas->spinner.value;
    marginfit();
}

void Form2::columnsspin()
{
    if (const std::optional<double> width = Ancho->number())
        showFit(columnsFit(*width, m_sheet.columns));
}

void Form2::topchange()
{
    m_sheet.topMargin = superior->number().value();
    marginfit();
}

void Form2::leftchange()
{
    m_sheet.leftMargin = Izquierdo->number().value();
    marginfit();
}

void Form2::spinfit()
{
    showFit(marginsFit(superior->spinner.value, Izquierdo->spinner.value));
}

void Form2::gapxchange()
{
    if (const std::optional<double> columns = columnas->number()) {
        m_sheet.horizontalGap = horizontal->number().value();
        putMargin(Izquierdo, m_sheet.leftMargin,
                  centredMargin(m_sheet.freeWidth, *columns, m_sheet.horizontalGap));
    }
}

void Form2::gapychange()
{
    if (const std::optional<double> rows = Filas->number()) {
        m_sheet.verticalGap = vertical->number().value();
        putMargin(superior, m_sheet.topMargin, centredMargin(m_sheet.freeHeight, *rows, m_sheet.verticalGap));
    }
}

// Its arrows go up to the whole free length.
void Form2::boundMargin(SheetField *margin, double freeLength)
{
    margin->spinner.maximum = 2 * centredMargin(freeLength);
}

// The field's own reaction runs the margin test.
void Form2::putMargin(SheetField *field, double &margin, double millimetres)
{
    setpanelfield(field, numberText(millimetres));
    margin = millimetres;
}

void Form2::marginfit()
{
    const std::optional<double> top = superior->number(), left = Izquierdo->number();
    if (top && left)
        showFit(marginsFit(*top, *left));
}
