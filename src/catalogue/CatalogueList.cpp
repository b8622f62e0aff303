/*
 * Fills a tree widget with rows from the catalogue and marks the one being looked for. There is no
 * separate flag for the state: the number of rows is the state, so whatever fills the list also
 * decides what listState answers.
 */
#include "catalogue/CatalogueList.h"

#include "catalogue/SheetCatalogue.h"
#include "common/Color.h"
#include "common/Units.h"

#include <QHeaderView>

namespace {

constexpr Color highlightColor = 0xC0FFC0;

// The row has no owner until addTopLevelItem hands it to the tree, whose clear() deletes it.
QTreeWidgetItem *rowOf(const SheetRef &sheet)
{
    auto *row =
        new QTreeWidgetItem({sheet.reference, sheet.dimensionsText, QString::number(sheet.labelsPerSheet)});
    for (int column = 0; column < row->columnCount(); ++column)
        row->setTextAlignment(column, Qt::AlignCenter);
    return row;
}

} // namespace

CatalogueList::CatalogueList(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(NoSelection);
    setHeaderLabels({"Ref", "Dimens. Labels", "Num. Labels"});
    header()->setDefaultAlignment(Qt::AlignCenter);
    header()->setSectionsMovable(false);
    int column = 0;
    for (double twips : {900, 1600, 1300})
        setColumnWidth(column++, twipsToPixels(twips));
    loader();
}

CatalogueListState CatalogueList::listState() const
{
    // This relies on the full list never having exactly one row.
    return topLevelItemCount() == 1 ? CatalogueListState::Collapsed : CatalogueListState::Full;
}

void CatalogueList::loader()
{
    clear();
    for (const SheetRef &sheet : SheetCatalogue::listed())
        addTopLevelItem(rowOf(sheet));
}

void CatalogueList::collapseToDefault()
{
    clear();
    addTopLevelItem(rowOf(SheetCatalogue::defaultSheet()));
}

void CatalogueList::highlight(const QString &reference)
{
    // findItems looks in the first column unless told otherwise, and that column holds the
    // reference.
    for (QTreeWidgetItem *row : findItems(reference, Qt::MatchExactly)) {
        m_foundRow = indexOfTopLevelItem(row);
        setRowBrush(m_foundRow, toQColor(highlightColor));
        scrollToItem(row);
    }
}

void CatalogueList::removeHighlight()
{
    // In a collapsed list the remembered number belongs to rows that are gone, so nothing is
    // cleared.
    if (listState() == CatalogueListState::Full)
        setRowBrush(m_foundRow, {});
}

void CatalogueList::setRowBrush(int row, const QBrush &brush)
{
    QTreeWidgetItem *item = topLevelItem(row);
    // topLevelItem gives null for -1 or a number past the end, and the loop then does nothing.
    for (int column = 0; item && column < columnCount(); ++column)
        item->setBackground(column, brush);
}

// The first click of a double click has replaced the rows; the second would pick a sheet that the
// user never aimed at.
void CatalogueList::mouseDoubleClickEvent(QMouseEvent *) {}
