#pragma once

#include "themes/ColorTheme.h"

#include <QWidget>

#include <array>

class QPushButton;

// The tool palette.
class Form3 : public QWidget, public Themed
{
    Q_OBJECT

public:
    enum Tool { Pointer, Text, Barcode, Image, Shape, Line, Grid, Label, ToolCount };

    explicit Form3(QWidget *parent = nullptr);

    // Locked until a project is created or opened.
    void setFramesEnabled(bool enabled);
    void setThemeColors(const ColorTheme &theme) override;

    QWidget *const Frame1;
    std::array<QPushButton *, ToolCount> optTools;

signals:
    void toolClicked(Form3::Tool tool);
};
