/*
 * Shows one category as a column of captions beside a column of editors, and keeps its own copy of
 * the rows with their present values. What the user enters comes through an editor's entered
 * signal into edit(), which checks it, stores it and emits valueChanged. setValue() and
 * suggestValue() change the copy and the editor without that signal. Rows and editors are matched
 * by position, so both lists must be renewed together, as showCategory() does.
 */
#include "platform/InspectorGrid.h"

#include "platform/Look.h"
#include "platform/RowEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

InspectorGrid::InspectorGrid(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void InspectorGrid::showCategory(const PropertyCategory &category)
{
    // An editor that loses the focus on its way out must not report into the new rows.
    for (RowEditor *editor : std::exchange(m_editors, {}))
        editor->disconnect(this);
    // A handler of valueChanged may call this while an editor is still in the middle of its
    // signal, so the old page is deleted later, from the event loop.
    if (QWidget *old = takeWidget())
        old->deleteLater();
    m_category = category;
    m_suggested.clear();
    if (category.rows.isEmpty())
        return;

    // The rows come first because the header's click needs them. Neither has a parent until the
    // page's layout takes them.
    QWidget *rows = buildRows();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(buildHeader(rows));
    layout->addWidget(rows);
    layout->addStretch();
    setWidget(page);
}

// A click folds the rows away or brings them back.
QToolButton *InspectorGrid::buildHeader(QWidget *rows)
{
    auto *header = new QToolButton;
    header->setText(m_category.caption);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setArrowType(Qt::DownArrow);
    header->setIconSize({10, 10});
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    header->setFont(bold);
    connect(header, &QToolButton::clicked, rows, [header, rows] {
        // isHidden() tells whether the rows themselves were folded away, even while the whole grid
        // is not on screen; isVisible() would be false then too.
        rows->setVisible(rows->isHidden());
        header->setArrowType(rows->isHidden() ? Qt::RightArrow : Qt::DownArrow);
    });
    m_header = header;
    colourHeader();
    return header;
}

// In the colour of the lines between the cells.
void InspectorGrid::colourHeader()
{
    // The pointer turns null by itself when the header is deleted with its page, so colours can be
    // set with no category shown.
    if (m_header)
        setColor(m_header, QPalette::Button, palette().color(QPalette::Mid));
}

QWidget *InspectorGrid::buildRows()
{
    // The lines between the cells are the ground showing through the spacing.
    auto *rows = new QWidget;
    rows->setBackgroundRole(QPalette::Mid);
    rows->setForegroundRole(QPalette::WindowText);
    rows->setAutoFillBackground(true);
    auto *cells = new QGridLayout(rows);
    // The margin of 1 at the bottom draws the line under the last row.
    cells->setContentsMargins(0, 0, 0, 1);
    cells->setSpacing(1);
    cells->setColumnStretch(1, 1);

    for (const PropertyRow &row : std::as_const(m_category.rows)) {
        auto *label = new QLabel(row.caption);
        label->setContentsMargins(4, 0, 4, 0);
        label->setBackgroundRole(QPalette::Window);
        label->setAutoFillBackground(true);

        RowEditor *editor = RowEditor::create(row);
        editor->showValue(row.value);
        // Holds a copy of the caption rather than a reference to the row and looks the row up on
        // each entry.
        connect(editor, &RowEditor::entered, this,
                [this, caption = row.caption](const PropertyValue &value) { edit(caption, value); });

        // The editor is appended only after both cells are placed, so the size is still the number
        // of this row: 0 for the first.
        cells->addWidget(label, int(m_editors.size()), 0);
        cells->addWidget(editor, int(m_editors.size()), 1);
        m_editors << editor;
    }
    return rows;
}

// The first row wins where captions repeat. For an unknown caption -1 also serves editor(), as
// QList::value() then gives null.
qsizetype InspectorGrid::positionOf(const QString &caption) const
{
    const auto found = std::ranges::find(m_category.rows, caption, &PropertyRow::caption);
    return found == m_category.rows.end() ? -1 : found - m_category.rows.begin();
}

// The pointer leads into m_category and holds only until the rows are replaced.
const PropertyRow *InspectorGrid::FindItem(const QString &caption) const
{
    const qsizetype position = positionOf(caption);
    return position < 0 ? nullptr : &m_category.rows[position];
}

void InspectorGrid::setValue(const QString &caption, const PropertyValue &value)
{
    const qsizetype position = positionOf(caption);
    if (position < 0)
        return;
    // A value set this way is in force, so an earlier suggestion for the row ends.
    m_suggested.removeAll(caption);
    m_category.rows[position].value = value;
    m_editors[position]->showValue(value);
}

void InspectorGrid::suggestValue(const QString &caption, const PropertyValue &value)
{
    setValue(caption, value);
    // Must follow setValue(), which would take the mark away again.
    m_suggested << caption;
}

void InspectorGrid::edit(const QString &caption, const PropertyValue &value)
{
    const PropertyRow *row = FindItem(caption);
    // A value of another type than the row holds is dropped, so a row never changes its type
    // through an edit.
    if (!row || row->readOnly || row->value.index() != value.index())
        return;
    // With 5 suggested, entering 5 passes here and is reported; setValue() then clears the mark,
    // and a second 5 is dropped.
    if (row->value == value && !m_suggested.contains(caption))
        return;
    setValue(caption, value);
    emit valueChanged(PropertyRow(*FindItem(caption))); // a copy: a handler may change the rows
}

void InspectorGrid::finishTyping()
{
    // Counts by position and reads the size anew each time, since a confirmed value can reach a
    // handler that replaces the editors.
    for (qsizetype position = 0; position < m_editors.size(); ++position)
        m_editors[position]->finishTyping();
}

void InspectorGrid::setColors(Color panel, Color accent)
{
    setColor(this, QPalette::Window, toQColor(panel));
    setColor(this, QPalette::Mid, toQColor(accent));
    // The header carries a colour of its own, taken from Mid, so it has to be coloured again after
    // Mid has changed.
    colourHeader();
}
