#pragma once

#include "data/DataGrid.h"

#include <QWidget>

class Ampliador;
class QComboBox;
class QLabel;
class QTableView;
class QToolButton;

// The data panel: the worksheet chooser, the project buttons, the records and the magnifier.
class Form4 : public QWidget
{
    Q_OBJECT

public:
    enum Button { ExcelLoading = 1, New = 2, Open = 4, Save = 8, SaveAs = 16, OpenExcel = 32 };
    static constexpr int workbookButtons = ExcelLoading | OpenExcel;

    explicit Form4(QWidget *parent = nullptr);

    // Sums of Buttons. "Help" is never disabled.
    int enabledButtons() const;
    void setEnabledButtons(int buttons);

    // Empties the field list and the grid.
    void clearData();

    DataGrid *const dataGrid;
    FieldList fieldList;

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

private:
    QList<std::pair<Button, QToolButton *>> switchedButtons() const;
};
