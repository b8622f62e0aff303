#pragma once

#include <QLineEdit>

// A text field that selects its whole text whenever it gets the focus, also by a click, or never.
class FlatEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    bool selectsOnFocus = true;

signals:
    // The user went on to another control, rather than to another window or a menu.
    void left();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_focusedByClick = false;
};
