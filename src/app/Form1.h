#pragma once

#include "canvas/Element.h"
#include "canvas/Form3.h"
#include "platform/CommandId.h"
#include "platform/DockingPanes.h"
#include "project/ProjectCommands.h"

#include <QMainWindow>
#include <QPointer>

class CommandBarManager;
class Form2;
class Form4;
class Form6;
class Form7;
class Form9;
class Project;
class QTabBar;
class RibbonBar;
class SelectionFrame;
class stretch;
class Themed;

// The main window: the ribbon, the canvas and the panels, on the project that it is given. It runs
// the commands.
class Form1 : public QMainWindow, private CommandAvailability
{
    Q_OBJECT

public:
    explicit Form1(Project &project);

    // The start-up; once, before the window is shown. False when the program cannot go on, which
    // the user has been told.
    bool Load(const QString &documentsFolder);

    // The availability of the commands after New, Open, Save and Save As.
    void buton1() override;
    void buton2() override;
    void buton3() override;
    void buton4() override;

    // Unlocks everything that works on a project.
    void enablepanels() override { setPanelsEnabled(true); }

    void textma() { insert(ElementKind::Text); }
    void BarCode1() { insert(ElementKind::Barcode); }
    void imama() { insert(ElementKind::Image); }
    void shapema() { insert(ElementKind::Shape); }
    void linematrix() { insert(ElementKind::Line); }

    void gridswitch();
    void radioswitch();

    // Ends the program at once.
    void tema0();
    void tema1();

    RibbonBar *MyRibbonBar() const { return m_ribbon; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectPanels();
    void createActions();
    void LoadCommandIcons();
    void buildribbon();
    void CreateBackstageView();
    void createStatusBar();
    void createPanes();
    void captionTab();
    void showWaiting(bool waiting);

    void runcommand(CommandId id);
    void printer();
    void optTools_Click(Form3::Tool tool);
    void insert(ElementKind kind);
    void setAvailability(const QList<CommandId> &on, const QList<CommandId> &off);
    void setPanelsEnabled(bool enabled);
    std::array<Themed *, 6> themed() const;

    Project &m_project;
    DockingPanes DockingPaneManager;
    CommandBarManager *const CommandBars;
    QWidget *const Picture1; // the canvas host
    stretch *const picture2;
    QTabBar *const TabStrip1;
    SelectionFrame *const sizer1;
    Form2 *const form2;
    Form3 *const form3;
    Form4 *const form4;
    Form6 *const form6;
    Form9 *const form9;
    QPointer<Form7> form7; // while the print preview is open
    ProjectCommands *const projectCommands;
    RibbonBar *m_ribbon = nullptr;
};
