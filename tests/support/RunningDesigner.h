#pragma once

#include "app/Form1.h"
#include "canvas/stretch.h"
#include "catalogue/CatalogueList.h"
#include "catalogue/Form6.h"
#include "data/Form4.h"
#include "platform/CommandBarManager.h"
#include "platform/FlatEdit.h"
#include "platform/InspectorGrid.h"
#include "platform/SelectionFrame.h"
#include "project/Project.h"
#include "sheet/Form2.h"
#include "support/DesignHelpers.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

inline const QString sheetNotPicked =
    ":] :]   Before changing the DIMENSIONS of the MAIN LABEL you MUST FINISH your MAIN DESIGN and SELECT an "
    "available LABEL in the LIST OF LABELS from 01283 to 02420   [: [:";

// The program, started and on screen, in a documents folder of its own. Mouse and keys go through
// the window, so they reach whichever control a user's would.
struct RunningDesigner {
    enum Start { WithoutProject, WithNewProject };

    explicit RunningDesigner(Start start = WithNewProject);

    void run(CommandId id) { window.CommandBars->execute(id); }
    void clickSheet(const QString &reference);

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

    QString rowText(const QString &caption) const { return std::get<QString>(grid.FindItem(caption)->value); }
    bool isCanvasCentred() const;

    ScriptedDialogs dialogs;
    QTemporaryDir documents;
    Project project;
    Form1 window{project};
    Design &design = project.design();
    SheetGeometry &sheet = project.sheet();
    stretch &canvas = *window.picture2;
    SelectionFrame &handles = *window.sizer1;
    Form2 &panel = *window.form2;
    Form6 &catalogue = *window.form6;
    InspectorGrid &grid = *catalogue.PropertyGrid1;
};

QAbstractButton *findButton(const QWidget *parent, const QString &caption);
