#pragma once

#include "platform/PropertyRow.h"

#include <QPointer>
#include <QScrollArea>

class QToolButton;
class RowEditor;

// The property grid: one category of rows at a time. It reports an edit once, and only when the
// value changed; what the program sets is never reported.
class InspectorGrid : public QScrollArea
{
    Q_OBJECT

public:
    explicit InspectorGrid(QWidget *parent = nullptr);

    void showCategory(const PropertyCategory &category);
    void clear() { showCategory({}); }
    const PropertyCategory &category() const { return m_category; }

    const PropertyRow *FindItem(const QString &caption) const;
    RowEditor *editor(const QString &caption) const { return m_editors.value(positionOf(caption)); }

    void setValue(const QString &caption, const PropertyValue &value);

    // Shows a value that is not in force, so that entering that very value still is an edit.
    void suggestValue(const QString &caption, const PropertyValue &value);

    // Enters a value as the user would.
    void edit(const QString &caption, const PropertyValue &value);

    // Confirms a value that was typed but not yet entered.
    void finishTyping();

    void setColors(Color panel, Color accent);

signals:
    void valueChanged(const PropertyRow &row);

private:
    qsizetype positionOf(const QString &caption) const;
    QWidget *buildRows();
    QToolButton *buildHeader(QWidget *rows);
    void colourHeader();

    PropertyCategory m_category;
    QPointer<QToolButton> m_header;
    QList<RowEditor *> m_editors; // parallel to the rows
    QStringList m_suggested;      // captions
};
