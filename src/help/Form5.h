#pragma once

#include <QLabel>

// The help panel: leads to the start page, which opens in the browser.
class Form5 : public QLabel
{
    Q_OBJECT

public:
    explicit Form5(QWidget *parent = nullptr);
};
