#pragma once

#include <QTreeWidget>

enum class CatalogueListState {
    Full,     // the default sheet is in force; the 35 others are offered
    Collapsed // another sheet is in force; only the default sheet is offered
};

// The list of sheets that can be picked.
class CatalogueList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CatalogueList(QWidget *parent = nullptr);

    CatalogueListState listState() const;

    // Replace the rows by those of the full list, or by the default sheet's.
    void loader();
    void collapseToDefault();

    // Marks the row of a reference and scrolls to it; any other text changes nothing.
    void highlight(const QString &reference);
    void removeHighlight();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setRowBrush(int row, const QBrush &brush);

    int m_foundRow = -1; // outlives the rows, so it can lie beyond them
};
