#pragma once

#include "catalogue/CataloguePanel.h"
#include "themes/ColorTheme.h"

#include <QWidget>

class CatalogueList;
class Inspector;
class FlatEdit;
class InspectorGrid;
class Project;
class QLabel;
class QToolButton;
class SelectionFrame;
class SheetPanel;
struct SheetRef;

// The property grid above and the sheet catalogue below.
class Form6 : public QWidget, public CataloguePanel, public Themed
{
    Q_OBJECT

public:
    // What a change of sheet acts on.
    struct Designer {
        Project &project;
        SelectionFrame &handles;
        SheetPanel &panel;
    };

    explicit Form6(const Designer &designer, QWidget *parent = nullptr);

    // A click on the reference's row.
    void selectsheet(const QString &reference);

    bool isDefaultSheetInForce() const override;

    // Confirms a value still being typed into the property grid.
    void finishTyping();

    // What the selection has the property grid show.
    Inspector &inspector() const { return *m_inspector; }

    // Locked until a project is created or opened.
    void setFramesEnabled(bool enabled);
    void setThemeColors(const ColorTheme &theme) override;

    QWidget *const Frame1;
    InspectorGrid *const PropertyGrid1;
    QWidget *const Frame2;
    QLabel *const Label1;
    FlatEdit *const UlvoVistaTextBox1; // the reference box
    QToolButton *const PushButton1;    // opens the datasheet
    CatalogueList *const List1;

private:
    void applysheet(const SheetRef &ref);
    void findsheet();
    void opendatasheet();

    Designer m_designer;
    Inspector *const m_inspector;
};
