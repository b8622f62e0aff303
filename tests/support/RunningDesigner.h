#pragma once

#include "app/Form1.h"
#include "canvas/Form3.h"
#include "canvas/SelectionFrame.h"
#include "canvas/stretch.h"
#include "catalogue/CatalogueList.h"
#include "catalogue/Form6.h"
#include "data/Form4.h"
#include "platform/CommandBarManager.h"
#include "platform/FlatEdit.h"
#include "platform/InspectorGrid.h"
#include "print/Form9.h"
#include "project/Project.h"
#include "sheet/Form2.h"
#include "support/DesignHelpers.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

class QScreen;

inline const QString sheetNotPicked =
    ":] :]   Before changing the DIMENSIONS of the MAIN LABEL you MUST FINISH your MAIN DESIGN and SELECT an "
    "available LABEL in the LIST OF LABELS from 01283 to 02420   [: [:";

// The one part of a window of that type, or of that name.
template <class Part>
Part &partOf(const QWidget &window, const QString &name = {})
{
    Part *part = window.findChild<Part *>(name, Qt::FindChildrenRecursively);
    if (!part)
        qFatal("The window has no %s %s", Part::staticMetaObject.className(), qPrintable(name));
    return *part;
}

// The program, started and on screen, in a documents folder of its own. Mouse and keys go through
// the window, so they reach whichever control a user's would.
struct RunningDesigner {
    enum Start { WithoutProject, WithNewProject };

    explicit RunningDesigner(Start start = WithNewProject);

    // As a user's window manager would, and with the layouts done.
    void maximizeOn(QScreen *screen);

    void run(CommandId id) { commands.execute(id); }
    void clickSheet(const QString &reference);
    // As a user picks in the data panel's worksheet chooser, whether or not the sheet is the one shown.
    void pickWorksheet(int index);
    QStringList worksheetsListed() const;

    void click(QWidget *widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void click(QWidget *widget) { click(widget, widget->rect().center()); }

    // In canvas pixels.
    void clickCanvas(QPoint position, Qt::MouseButton button = Qt::LeftButton)
    {
        click(&canvas, position, button);
    }
    void drag(QPoint from, QPoint to);

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // Replaces the field's text, key by key.
    void type(QLineEdit *field, const QString &text);

    QDockWidget &pane(const QString &title) const { return partOf<QDockWidget>(window, title); }
    void showPane(const QString &title) const;

    QString rowText(const QString &caption) const { return std::get<QString>(grid.FindItem(caption)->value); }
    bool isCanvasCentred() const;

    ScriptedDialogs dialogs;
    QTemporaryDir documents;
    Project project;
    Form1 window{project};
    Design &design = project.design();
    SheetGeometry &sheet = project.sheet();
    CommandBarManager &commands = partOf<CommandBarManager>(window);
    QWidget &host = partOf<QWidget>(window, "Picture1");
    QTabBar &tabStrip = partOf<QTabBar>(window, "TabStrip1");
    stretch &canvas = partOf<stretch>(window);
    SelectionFrame &handles = partOf<SelectionFrame>(window);
    Form2 &panel = partOf<Form2>(window);
    Form3 &palette = partOf<Form3>(window);
    Form4 &data = partOf<Form4>(window);
    Form6 &catalogue = partOf<Form6>(window);
    Form9 &splash = partOf<Form9>(window);
    InspectorGrid &grid = *catalogue.PropertyGrid1;
};

QAbstractButton *findButton(const QWidget *parent, const QString &caption);

// A text, a barcode, a shape and a line, inserted with the tool palette.
void drawDesign(RunningDesigner &app);
