#include "platform/FlatEdit.h"

#include <QFocusEvent>

namespace {

bool staysInWindow(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// The reasons for which a line edit selects its whole text.
bool selectsOfItself(const QFocusEvent *event)
{
    return event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
           event->reason() == Qt::ShortcutFocusReason;
}

} // namespace

// A field that does not select on focus keeps its cursor also when the Tab key brings the focus.
void FlatEdit::focusInEvent(QFocusEvent *event)
{
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(!selectsOnFocus && selectsOfItself(event) ? &plain : event);
    if (selectsOnFocus && staysInWindow(event)) {
        selectAll();
        m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    }
}

void FlatEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (staysInWindow(event))
        emit left();
}

void FlatEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    if (std::exchange(m_focusedByClick, false))
        selectAll();
}
