/*
 * Lets the user pick a sheet and carries the choice through the project. A click on a row leads to
 * selectsheet and on to applysheet, which writes the sheet, rescales the design and swaps the rows
 * of the list. Those rows then tell whether the default sheet is in force. Typing a reference only
 * finds and marks its row; a click is still needed to apply it.
 */
#include "catalogue/Form6.h"

#include "canvas/SelectionFrame.h"
#include "catalogue/CatalogueList.h"
#include "catalogue/SheetCatalogue.h"
#include "catalogue/SheetWriter.h"
#include "common/NumberText.h"
#include "help/WebDocuments.h"
#include "inspector/Inspector.h"
#include "platform/FlatEdit.h"
#include "platform/InspectorGrid.h"
#include "platform/Look.h"
#include "project/Project.h"
#include "sheet/DesignRescale.h"
#include "sheet/SheetPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

// Members are initialised in the order of their declaration, so PropertyGrid1 exists before the
// inspector that refers to it. The widgets start without a parent and get one when the layouts
// below take them in.
Form6::Form6(const Designer &designer, QWidget *parent)
    : QWidget(parent), Frame1(new QWidget), PropertyGrid1(new InspectorGrid), Frame2(new QWidget),
      Label1(panelTitle("Sheet APLI Ref")),
      UlvoVistaTextBox1(new FlatEdit(SheetCatalogue::defaultSheet().reference)), PushButton1(new QToolButton),
      List1(new CatalogueList), m_designer(designer),
      m_inspector(new Inspector(designer.project.design(), *PropertyGrid1, designer.handles, this))
{
    auto *properties = new QVBoxLayout(Frame1);
    properties->setContentsMargins({});
    properties->addWidget(PropertyGrid1);

    Frame2->setAccessibleName("Ref. Etiquetas");
    PushButton1->setText("...");
    setColor(PushButton1, QPalette::ButtonText, Qt::white);
    auto *catalogue = new QGridLayout(Frame2);
    catalogue->setContentsMargins({});
    catalogue->setSpacing(4);
    catalogue->addWidget(Label1, 0, 0);
    catalogue->addWidget(UlvoVistaTextBox1, 0, 1);
    catalogue->addWidget(PushButton1, 0, 2);
    catalogue->addWidget(List1, 1, 0, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 3);
    layout->addWidget(Frame2, 2);

    // text(0) returns a string of its own, which outlives the row: applysheet rebuilds the list
    // and so deletes the row that was clicked.
    connect(List1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *row) { selectsheet(row->text(0)); });
    connect(UlvoVistaTextBox1, &QLineEdit::textChanged, List1, &CatalogueList::removeHighlight);
    connect(UlvoVistaTextBox1, &QLineEdit::returnPressed, this, &Form6::findsheet);
    connect(PushButton1, &QToolButton::clicked, this, &Form6::opendatasheet);
}

void Form6::selectsheet(const QString &reference)
{
    m_designer.panel.uncover();
    // A changed text triggers removeHighlight, which thus runs while the old rows still exist.
    UlvoVistaTextBox1->setText(reference);
    if (const SheetRef *ref = SheetCatalogue::find(reference))
        applysheet(*ref);
}

// The list offers the other sheets only while the default one is in force and then nothing but the
// default one, so each UnscaleDesign undoes exactly one ScaleDesign.
void Form6::applysheet(const SheetRef &ref)
{
    auto &[project, handles, panel] = m_designer;
    writeSheet(ref, panel, project);
    panel.showSheet(ref.reference, ref.labelsPerSheet);
    panel.showFit(true);

    // This compares addresses, not contents, so ref must be the catalogue's own entry; a copy of
    // the default sheet would take the other branch.
    if (&ref == &SheetCatalogue::defaultSheet()) {
        // The saved factors are those of the earlier ScaleDesign. They are inverted in place
        // first, because UnscaleDesign is given the saved values as they stand afterwards.
        project.setSavedScale(invertedFactor(project.savedScaleWidth()),
                              invertedFactor(project.savedScaleHeight()));
        UnscaleDesign(project.design(), project.savedScaleWidth(), project.savedScaleHeight());
        List1->loader();
    } else {
        // The factors are read after writeSheet has worked on the project, and kept so that the
        // way back can use them.
        project.setSavedScale(singleText(project.scaleFactorWidth()),
                              singleText(project.scaleFactorHeight()));
        // The list collapses before scaling here, but is refilled after unscaling above. Either
        // way isDefaultSheetInForce answers false while the elements are being rescaled.
        List1->collapseToDefault();
        ScaleDesign(project.design(), project.scaleFactorWidth(), project.scaleFactorHeight());
    }
    handles.release();
}

bool Form6::isDefaultSheetInForce() const
{
    return List1->listState() == CatalogueListState::Full;
}

void Form6::finishTyping()
{
    PropertyGrid1->finishTyping();
}

void Form6::setFramesEnabled(bool enabled)
{
    Frame1->setEnabled(enabled);
    Frame2->setEnabled(enabled);
}

// The frames show the panel's background.
void Form6::setThemeColors(const ColorTheme &theme)
{
    setBackColor(this, theme.panel);
    setBackColor(PushButton1, theme.button);
    PropertyGrid1->setColors(theme.panel, theme.accent);
    setColor(Label1, QPalette::WindowText, toQColor(theme.dark));
    setColor(List1, QPalette::Text, toQColor(theme.dark));
}

void Form6::findsheet()
{
    // Selecting the text lets the next reference typed replace it. It does not count as a text
    // change, so the highlight set next stays.
    UlvoVistaTextBox1->selectAll();
    List1->highlight(UlvoVistaTextBox1->text());
}

void Form6::opendatasheet()
{
    // This goes by the text in the box, which may differ from the sheet in force.
    openDatasheet(UlvoVistaTextBox1->text());
}
