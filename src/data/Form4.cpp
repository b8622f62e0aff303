#include "data/Form4.h"

#include "common/Units.h"
#include "data/GridColumns.h"
#include "data/ProjectWorkbook.h"
#include "help/WebDocuments.h"
#include "platform/Ampliador.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "project/Project.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace {

QToolButton *iconButton(const QString &toolTip, const QString &icon)
{
    auto *button = new QToolButton;
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setIcon(programIcon(icon));
    button->setIconSize({20, 20});
    button->setFixedSize(33, 27);
    return button;
}

void layOutInRow(QWidget *frame, std::initializer_list<QWidget *> widgets, int margin = 0)
{
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(margin, margin, margin, margin);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
}

} // namespace

Form4::Form4(Project &project, QWidget *parent)
    : QWidget(parent), Frame3(new QWidget), Label1(panelTitle("Selection Sheets Excel")),
      cmbequipo(new QComboBox), Label2(new QWidget), PushButton1(iconButton("Excel Loading", "load")),
      ProgressBar1(new QProgressBar), Frame2(new QWidget), PushButton2(iconButton("New", "new")),
      PushButton3(iconButton("Open", "open")), PushButton4(iconButton("Save", "save")),
      PushButton5(iconButton("Open Excel", "workbook")), PushButton6(iconButton("Save AS..", "saveas")),
      PushButton7(iconButton("Help", "help")), Grid1(new QTableView), Ampliador11(new Ampliador),
      m_project(project)
{
    cmbequipo->setMinimumWidth(twipsToPixels(1935));
    layOutInRow(Label2, {PushButton1}, 4);
    layOutInRow(Frame3, {Label1, cmbequipo, Label2});
    layOutInRow(Frame2, {PushButton2, PushButton3, PushButton4, PushButton6, PushButton5, PushButton7});

    ProgressBar1->setFixedSize(twipsToPixels(1095), twipsToPixels(375));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);

    Grid1->setModel(&project.records());
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); // scrolls 100,000 rows smoothly
    connect(&project.records(), &QAbstractItemModel::modelReset, this, &Form4::sizeColumns);

    Ampliador11->setZoomValue(2);
    Ampliador11->setFixedHeight(twipsToPixels(1815));
    Ampliador11->setMaximumWidth(twipsToPixels(4575));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Frame3, 0, 0);
    layout->addWidget(ProgressBar1, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Frame2, 0, 2);
    layout->addWidget(Grid1, 1, 0, 1, 3);
    layout->addWidget(Ampliador11, 1, 3, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 10); // on a narrow screen the magnifier gives way

    setEnabledButtons(OpenExcel);
    connectButtons();
}

// The worksheet chooser loads on a user's pick alone: the text that the system sets loads nothing.
void Form4::connectButtons()
{
    connect(PushButton1, &QToolButton::clicked, this, &Form4::PushButton1_Click);
    connect(cmbequipo, &QComboBox::activated, this, &Form4::cmbequipo_Click);
    connect(PushButton2, &QToolButton::clicked, this, &Form4::newClicked);
    connect(PushButton3, &QToolButton::clicked, this, &Form4::openClicked);
    connect(PushButton6, &QToolButton::clicked, this, &Form4::saveAsClicked);
    connect(PushButton5, &QToolButton::clicked, this, &Form4::PushButton5_Click);
    connect(PushButton7, &QToolButton::clicked, this, &Form4::PushButton7_Click);
}

void Form4::PushButton1_Click()
{
    if (const std::optional<QString> absent =
            workbookNotThere(m_project.state(), "The file does not exist")) {
        Dialogs::instance().information(*absent);
        return;
    }
    const ReadResult<QStringList> sheets =
        loadexcel(m_project, [this](qint64 done, qint64 total) { showProgress(done, total); });
    ProgressBar1->setValue(0);
    if (sheets) {
        cmbequipo->clear();
        cmbequipo->addItems(*sheets.value);
        cmbequipo->setCurrentIndex(0);
    }
    if (!sheets.error.isEmpty())
        Dialogs::instance().information(sheets.error);
}

// Says once what the load cut and left out, as a cut value can print another barcode than the
// record holds, and a record left out prints no label.
void Form4::cmbequipo_Click(int index)
{
    const ReadResult<LoadLosses> losses =
        loadrows(m_project, cmbequipo->itemText(index),
                 [this](qint64 done, qint64 total) { showProgress(done, total); });
    ProgressBar1->setValue(0);
    if (!losses)
        Dialogs::instance().information(losses.error);
    else if (const QString report = loadReport(*losses.value); !report.isEmpty())
        Dialogs::instance().information(report);
}

void Form4::PushButton5_Click()
{
    setEnabledButtons(ExcelLoading | New | Open | SaveAs);
    showexcel();
}

void Form4::showexcel()
{
    const QString path = workbookPath(m_project.state());
    if (const std::optional<QString> absent =
            workbookNotThere(m_project.state(), "The file not exist...!!!!!"))
        Dialogs::instance().information(*absent);
    else
        DesktopOpener::instance().openFile(path, [path](const DesktopOpener::Refusal &refusal) {
            Dialogs::instance().information(handOffMessage(refusal,
                                                           "the workbook " + QDir::toNativeSeparators(path),
                                                           "open it by hand in your spreadsheet program"));
        });
}

void Form4::PushButton7_Click()
{
    openUserGuide();
}

// Each column takes the width of its widest first texts, up to that of the longest value a field
// keeps, so that a header of thousands of fields over a million records shows at once. A text has
// the style's margin on each side, and a pixel for its fractional width and one for the grid line.
void Form4::sizeColumns()
{
    const QFontMetrics metrics = Grid1->fontMetrics();
    const int margins =
        2 * (Grid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid1) + 1) + 2;
    const int most = metrics.averageCharWidth() * keyFieldLength + margins;
    QHeaderView *header = Grid1->horizontalHeader();
    const QList<int> widths = widestTexts(m_project.records().table(), metrics);
    for (int column = 0; column < widths.size(); ++column)
        header->resizeSection(column,
                              std::clamp(widths[column] + margins, header->minimumSectionSize(), most));
}

// The window repaints while a load runs; what the user does meanwhile waits for the load's end.
void Form4::showProgress(qint64 done, qint64 total)
{
    const int percent = total > 0 ? int(std::min<qint64>(100, done * 100 / total)) : 0;
    if (percent == ProgressBar1->value())
        return;
    ProgressBar1->setValue(percent);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QList<std::pair<Form4::Button, QToolButton *>> Form4::switchedButtons() const
{
    return {{ExcelLoading, PushButton1}, {New, PushButton2},    {Open, PushButton3},
            {Save, PushButton4},         {SaveAs, PushButton6}, {OpenExcel, PushButton5}};
}

// A button's own flag, whether or not its frame is disabled.
int Form4::enabledButtons() const
{
    int buttons = 0;
    for (const auto &[flag, button] : switchedButtons())
        buttons |= button->isEnabledTo(button->parentWidget()) ? flag : 0;
    return buttons;
}

void Form4::setEnabledButtons(int buttons)
{
    for (const auto &[flag, button] : switchedButtons())
        button->setEnabled(buttons & flag);
}

void Form4::setFramesEnabled(bool enabled)
{
    Frame3->setEnabled(enabled);
}

// The frames and the title show the panel's background.
void Form4::setThemeColors(const ColorTheme &theme)
{
    setBackColor(this, theme.panel);
    for (QToolButton *button : Frame2->findChildren<QToolButton *>())
        setBackColor(button, theme.accent);
    setBackColor(Label2, theme.backdrop);
    setColor(Grid1, QPalette::Base, toQColor(theme.panel));
    setColor(Grid1, QPalette::Highlight, toQColor(theme.accent));
    setColor(Grid1, QPalette::HighlightedText, Qt::black);
    setColor(Label1, QPalette::WindowText, toQColor(theme.dark));
}
