#pragma once

#include "data/DataPanel.h"
#include "themes/ColorTheme.h"

#include <QWidget>

class Ampliador;
class Project;
class QComboBox;
class QLabel;
class QTableView;
class QToolButton;

// The data panel: the worksheet chooser, the project buttons, the project's records and the
// magnifier.
class Form4 : public QWidget, public DataPanel, public Themed
{
    Q_OBJECT

public:
    explicit Form4(Project &project, QWidget *parent = nullptr);

    int enabledButtons() const override;
    void setEnabledButtons(int buttons) override;

    // Locked until a project is created or opened.
    void setFramesEnabled(bool enabled);
    void setThemeColors(const ColorTheme &theme) override;

    QWidget *const Frame3; // the title, the worksheet chooser and "Excel Loading"
    QLabel *const Label1;
    QComboBox *const cmbequipo;
    QWidget *const Label2; // the block behind "Excel Loading"
    QToolButton *const PushButton1;
    QWidget *const Frame2; // the six other buttons
    QToolButton *const PushButton2;
    QToolButton *const PushButton3;
    QToolButton *const PushButton4;
    QToolButton *const PushButton5;
    QToolButton *const PushButton6;
    QToolButton *const PushButton7;
    QTableView *const Grid1;
    Ampliador *const Ampliador11;

signals:
    void newClicked();
    void openClicked();
    void saveAsClicked();

private:
    QList<std::pair<Button, QToolButton *>> switchedButtons() const;
};
