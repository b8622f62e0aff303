#pragma once

#include <QWidget>

#include <array>

class QPushButton;

// The tool palette.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    enum Tool { Pointer, Text, Barcode, Image, Shape, Line, Grid, Label, ToolCount };

    explicit Form3(QWidget *parent = nullptr);

    QWidget *const Frame1;
    std::array<QPushButton *, ToolCount> optTools;

signals:
    void toolClicked(Form3::Tool tool);
};
