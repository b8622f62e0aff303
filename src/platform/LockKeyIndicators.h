#pragma once

#include <QWidget>

// "CAP", "NUM" and "SCRL" for a status bar, each greyed while its lock is off. Only X11 tells the
// state of the locks; elsewhere they stay grey.
class LockKeyIndicators : public QWidget
{
public:
    explicit LockKeyIndicators(QWidget *parent = nullptr);
};
