#include "app/Form1.h"

#include "canvas/SelectionFrame.h"
#include "canvas/stretch.h"
#include "catalogue/Form6.h"
#include "catalogue/SheetCatalogue.h"
#include "catalogue/SheetWriter.h"
#include "data/Form4.h"
#include "help/Form5.h"
#include "help/pageBackstageHelp.h"
#include "inspector/Selection.h"
#include "platform/BackstageView.h"
#include "platform/CommandBarManager.h"
#include "platform/Dialogs.h"
#include "platform/LockKeyIndicators.h"
#include "platform/Look.h"
#include "platform/RibbonBar.h"
#include "print/Form9.h"
#include "print/PrintCommand.h"
#include "project/Project.h"
#include "project/ProjectCommands.h"
#include "project/ProjectWriter.h"
#include "project/WorkingFolders.h"
#include "sheet/Form2.h"
#include "themes/ColorTheme.h"
#include "themes/pageBackstageInfo.h"

#include <QApplication>
#include <QStatusBar>
#include <QTabBar>

namespace {

constexpr Color ribbonColor = 0x477422;
constexpr int tabStripHeight = 25; // pixels

struct Command {
    CommandId id;
    const char *caption;
    const char *icon;
};

constexpr std::array commands{
    Command{CommandId::New, "&New", "new"},
    Command{CommandId::Open, "&Open", "open"},
    Command{CommandId::Save, "&Save", "save"},
    Command{CommandId::SaveAs, "&Save As", "saveas"},
    Command{CommandId::Printer, "&Printer", "printer"},
    Command{CommandId::Grid, "&Grid", "grid"},
    Command{CommandId::Label, "&Label", "label"},
};

} // namespace

Form1::Form1(Project &project)
    : m_project(project), DockingPaneManager(this), CommandBars(new CommandBarManager(this)),
      Picture1(new QWidget), picture2(new stretch(project, Picture1)), TabStrip1(new QTabBar(Picture1)),
      sizer1(new SelectionFrame(project.design(), picture2)), form2(new Form2(project, *picture2, this)),
      form3(new Form3(this)), form4(new Form4(project, this)),
      form6(new Form6({project, *sizer1, *form2}, this)), form9(new Form9(this)),
      projectCommands(
          new ProjectCommands(project, {*this, *form2, *form4, *form6, *sizer1, DockingPaneManager}, this))
{
    setWindowTitle("Quorvadine  Ex");
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(1280, 800); // when no longer maximised
    setWindowState(Qt::WindowMaximized);

    Picture1->setObjectName("Picture1");
    TabStrip1->setObjectName("TabStrip1");
    setCentralWidget(Picture1);
    setBackColor(Picture1, greenTheme.panel);
    Picture1->setMinimumSize(120, 80);
    Picture1->installEventFilter(this);
    TabStrip1->addTab({});
    captionTab();
    TabStrip1->setExpanding(false);
    TabStrip1->setFocusPolicy(Qt::NoFocus);
    picture2->setReservedTop(tabStripHeight); // a label taller than its host leaves the tab in sight
    connectPanels();
}

void Form1::connectPanels()
{
    new Selection(m_project.design(), *picture2, *sizer1, form6->inspector(), this);
    connect(CommandBars, &CommandBarManager::executed, this, &Form1::runcommand);
    connect(form3, &Form3::toolClicked, this, &Form1::optTools_Click);
    connect(form4, &Form4::newClicked, projectCommands, &ProjectCommands::panelNew);
    connect(form4, &Form4::openClicked, projectCommands, &ProjectCommands::panelOpen);
    connect(form4, &Form4::saveAsClicked, projectCommands, &ProjectCommands::panelSaveAs);
    connect(&m_project, &Project::stateChanged, this, &Form1::captionTab);
    connect(&m_project, &Project::waitingForWritingLock, this, &Form1::showWaiting);
}

// A command that waits for another running program holds the window still: the cursor says why.
void Form1::showWaiting(bool waiting)
{
    if (waiting)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void Form1::captionTab()
{
    TabStrip1->setTabText(0, QString(m_project.state().name).replace("&", "&&"));
}

bool Form1::Load(const QString &documentsFolder)
{
    picture2->setGrid(true);
    tema1();
    form4->setEnabledButtons(Form4::workbookButtons);
    createActions();
    setPanelsEnabled(false);

    m_project.setWorkingRoot(workingRoot(documentsFolder));
    const auto announce = [](const QString &message) { Dialogs::instance().information(message); };
    if (const std::optional<QString> failure = createWorkingFolders(m_project.state().root, announce)) {
        Dialogs::instance().message(Dialogs::Icon::Error, Dialogs::programTitle, *failure);
        return false;
    }
    finishInterruptedSaves(m_project.state().root);

    writeSheet(SheetCatalogue::defaultSheet(), *form2, m_project);
    LoadCommandIcons();
    buildribbon();
    createStatusBar();
    CreateBackstageView();
    createPanes();
    return true;
}

void Form1::createActions()
{
    for (const Command &command : commands) {
        CommandBars->addAction(command.id, command.caption)
            ->setEnabled(command.id == CommandId::New || command.id == CommandId::Open);
    }

    // No command bears the identifiers 1 to 6, so these keys run nothing.
    int id = 0;
    for (Qt::Key key : {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_X, Qt::Key_C, Qt::Key_V})
        CommandBars->addKeyBinding(Qt::CTRL | key, CommandId(++id));
}

void Form1::LoadCommandIcons()
{
    for (const Command &command : commands)
        CommandBars->action(command.id)->setIcon(programIcon(command.icon));
}

void Form1::buildribbon()
{
    const auto action = [this](CommandId id) { return CommandBars->action(id); };
    using enum CommandId;
    m_ribbon = new RibbonBar("&Menu", "&HOME", toQColor(ribbonColor));
    m_ribbon->setAccessibleName("The Ribbon");
    m_ribbon->addGroup("&Files", {action(New), action(Open), action(Save), action(SaveAs)}, false);
    m_ribbon->addGroup("&Label", {action(Printer), action(Grid), action(Label)}, true);
    setMenuWidget(m_ribbon);
}

void Form1::CreateBackstageView()
{
    auto *pageBackstageInfo = new ::pageBackstageInfo;
    auto *pageBackstageHelp = new ::pageBackstageHelp;

    auto *view = new BackstageView(this, *CommandBars, toQColor(ribbonColor));
    connect(pageBackstageInfo, &pageBackstageInfo::themePicked, this,
            [this](const ColorTheme &theme) { applyColorTheme(theme, themed()); });
    connect(pageBackstageInfo, &pageBackstageInfo::previewClicked, view, &QWidget::hide);
    view->addCommand(CommandId::New, "New");
    view->addCommand(CommandId::Open, "Open");
    view->addSeparator();
    view->addTab("Label Color", pageBackstageInfo);
    view->addTab("Help", pageBackstageHelp);
    view->addSeparator();
    view->addCommand(CommandId::ExitApp, "EXIT App");
    m_ribbon->setBackstageView(view);
}

void Form1::createStatusBar()
{
    statusBar()->addWidget(new QLabel("Ready"));
    statusBar()->addPermanentWidget(new LockKeyIndicators);
}

void Form1::createPanes()
{
    DockingPanes &panes = DockingPaneManager;
    panes.createPane(PaneId::Tools, "Tools", form3, Qt::LeftDockWidgetArea, 125);
    panes.createPane(PaneId::Excel, "Excel", form4, Qt::BottomDockWidgetArea, 210);
    panes.createPane(PaneId::Dimensions, "Dimensions Labels", form2, Qt::BottomDockWidgetArea, 200);
    panes.attachPane(PaneId::Dimensions, PaneId::Excel);
    panes.createPane(PaneId::Help, "Help", new Form5, Qt::RightDockWidgetArea, 300);
    panes.createPane(PaneId::Properties, "Properties", form6, Qt::RightDockWidgetArea, 200);
    panes.attachPane(PaneId::Properties, PaneId::Help);
    panes.showPane(PaneId::Properties);
    panes.showPane(PaneId::Excel);
}

// The host gets whatever room the command bars and the panes leave.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1 && event->type() == QEvent::Resize) {
        TabStrip1->resize(Picture1->width(), tabStripHeight);
        picture2->centreInHost();
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::runcommand(CommandId id)
{
    // The ribbon's buttons take no focus, so nothing else would confirm a value still being typed.
    if (CommandBars->action(id))
        form6->finishTyping();

    switch (id) {
    case CommandId::New:
        return projectCommands->menunew();
    case CommandId::Open:
        return projectCommands->menuopen();
    case CommandId::Save:
        return projectCommands->menusave();
    case CommandId::SaveAs:
        return projectCommands->menusaveas();
    case CommandId::Printer:
        return printer();
    case CommandId::Grid:
        return gridswitch();
    case CommandId::Label:
        return radioswitch();
    case CommandId::ExitApp:
        return tema0();
    }
}

void Form1::printer()
{
    runPrintCommand(m_project,
                    {*form2, *picture2, *sizer1, DockingPaneManager, *form9, [this] { tema1(); }, *this, form7});
}

void Form1::optTools_Click(Form3::Tool tool)
{
    switch (tool) {
    case Form3::Text:
        return textma();
    case Form3::Barcode:
        return BarCode1();
    case Form3::Image:
        return imama();
    case Form3::Shape:
        return shapema();
    case Form3::Line:
        return linematrix();
    case Form3::Grid:
        return gridswitch();
    case Form3::Label:
        return radioswitch();
    default:
        return;
    }
}

void Form1::insert(ElementKind kind)
{
    if (!m_project.design().insert(kind)) {
        Dialogs::instance().information("The label cannot hold more elements of this kind");
        return;
    }
    // Left where they are, the handles would offer to delete an element that is no longer selected.
    sizer1->release();
    if (kind != ElementKind::Text)
        sizer1->setHandleMask(0);
    if (kind == ElementKind::Line)
        sizer1->deleteEnabled = true;
}

void Form1::gridswitch()
{
    picture2->setGrid(!picture2->Grid());
    if (!picture2->Grid())
        picture2->setPicture({}); // it holds the dots drawn so far
}

void Form1::radioswitch()
{
    if (picture2->radio() == stretch::roundedCorners)
        picture2->setRadio(0);
    else if (picture2->radio() == 0)
        picture2->setRadio(stretch::roundedCorners);
}

void Form1::buton1()
{
    form2->showCover();
    setAvailability({CommandId::Save}, {CommandId::SaveAs, CommandId::Printer});
}

void Form1::buton2()
{
    form2->showCover();
    setAvailability({CommandId::SaveAs, CommandId::Printer}, {CommandId::Save});
}

// Save stays on after a save, for the edits to come.
void Form1::buton3()
{
    setAvailability({CommandId::Save, CommandId::Printer}, {});
    form4->setEnabledButtons(Form4::workbookButtons | Form4::SaveAs);
}

void Form1::buton4()
{
    setAvailability({CommandId::Save, CommandId::Printer}, {CommandId::SaveAs});
}

// New and Open are always available, Grid and Label from the first project command on.
void Form1::setAvailability(const QList<CommandId> &on, const QList<CommandId> &off)
{
    for (CommandId id : on + QList{CommandId::Grid, CommandId::Label})
        CommandBars->action(id)->setEnabled(true);
    for (CommandId id : off)
        CommandBars->action(id)->setEnabled(false);
}

void Form1::setPanelsEnabled(bool enabled)
{
    Picture1->setEnabled(enabled);
    form2->setFramesEnabled(enabled);
    form3->setFramesEnabled(enabled);
    form4->setFramesEnabled(enabled);
    form6->setFramesEnabled(enabled);
}

void Form1::tema0()
{
    QCoreApplication::exit(0); // unlike quit(), asks no window
}

void Form1::tema1()
{
    applyColorTheme(greenTheme, themed());
}

std::array<Themed *, 6> Form1::themed() const
{
    return {picture2, form2, form3, form4, form6, sizer1};
}
