#pragma once

#include <QWidget>

// The full-screen splash that stands while the sheets are composed.
class Form9 : public QWidget
{
    Q_OBJECT

public:
    explicit Form9(QWidget *owner);
};
