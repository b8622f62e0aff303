#pragma once

#include "data/DataPanel.h"
#include "themes/ColorTheme.h"

#include <QWidget>

class Ampliador;
class Project;
class QComboBox;
class QLabel;
class QProgressBar;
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

    // "Excel Loading": lists the workbook's worksheets and shows the first one's header row.
    void PushButton1_Click();
    // A user's pick of a worksheet, also of the one shown: loads its header row and records.
    void cmbequipo_Click(int index);
    // "Open Excel".
    void PushButton5_Click();
    // "Help": the user guide.
    void PushButton7_Click();

    // Hands the workbook to the desktop's program for it.
    void showexcel();

    QWidget *const Frame3; // the title, the worksheet chooser and "Excel Loading"
    QLabel *const Label1;
    QComboBox *const cmbequipo;
    QWidget *const Label2; // the block behind "Excel Loading"
    QToolButton *const PushButton1;
    QProgressBar *const ProgressBar1;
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
    void connectButtons();
    void showProgress(qint64 done, qint64 total);
    void sizeColumns();

    Project &m_project;
};
