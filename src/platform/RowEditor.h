#pragma once

#include "platform/PropertyRow.h"

#include <QWidget>

// The value cell of one property row.
class RowEditor : public QWidget
{
    Q_OBJECT

public:
    static RowEditor *create(const PropertyRow &row);

    // Reports nothing.
    virtual void showValue(const PropertyValue &value) = 0;

    // Reports what was typed but not yet confirmed.
    virtual void finishTyping() {}

signals:
    void entered(const PropertyValue &value);

protected:
    RowEditor();
};
