#include "platform/FlatEdit.h"

#include <QFocusEvent>

namespace {

bool staysInWindow(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

void FlatEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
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
