#include "data/Form4.h"

#include "common/Units.h"
#include "platform/Ampliador.h"
#include "platform/Look.h"
#include "project/Project.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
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
      Frame2(new QWidget), PushButton2(iconButton("New", "new")), PushButton3(iconButton("Open", "open")),
      PushButton4(iconButton("Save", "save")), PushButton5(iconButton("Open Excel", "workbook")),
      PushButton6(iconButton("Save AS..", "saveas")), PushButton7(iconButton("Help", "help")),
      Grid1(new QTableView), Ampliador11(new Ampliador)
{
    cmbequipo->setMinimumWidth(twipsToPixels(1935));
    layOutInRow(Label2, {PushButton1}, 4);
    layOutInRow(Frame3, {Label1, cmbequipo, Label2});
    layOutInRow(Frame2, {PushButton2, PushButton3, PushButton4, PushButton6, PushButton5, PushButton7});

    Grid1->setModel(&project.records());
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    Ampliador11->setZoomValue(2);
    Ampliador11->setFixedHeight(twipsToPixels(1815));
    Ampliador11->setMaximumWidth(twipsToPixels(4575));

    auto *layout = new QGridLayout(this);
    layout->addWidget(Frame3, 0, 0);
    layout->addWidget(Frame2, 0, 2);
    layout->addWidget(Grid1, 1, 0, 1, 3);
    layout->addWidget(Ampliador11, 1, 3, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 10); // on a narrow screen the magnifier gives way

    setEnabledButtons(OpenExcel);
    connect(PushButton2, &QToolButton::clicked, this, &Form4::newClicked);
    connect(PushButton3, &QToolButton::clicked, this, &Form4::openClicked);
    connect(PushButton6, &QToolButton::clicked, this, &Form4::saveAsClicked);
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
