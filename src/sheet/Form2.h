#pragma once

#include "sheet/SheetField.h"
#include "sheet/SheetGeometry.h"

#include <array>

class QAbstractButton;
class QFrame;
class QLabel;
class stretch;

// The sheet-dimensions panel. Each write to a field or spinner, by the user or by the program,
// runs its reaction at once; the reactions keep the geometry and the canvas size in step.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    Form2(SheetGeometry &sheet, stretch &canvas, QWidget *parent = nullptr);

    void setpanelfield(SheetField *field, const QString &text) { field->setText(text); }
    void setpanelspinner(SheetField *field, double value);

    // The cover stands for "no sheet picked yet". Once uncovered, the fields stay on top of it.
    bool isCovered() const;
    void showCover();
    void uncover();

    bool fits() const;
    void showFit(bool fits);

    // The three display labels.
    void showSheet(const QString &reference, int labelsPerSheet);

    SheetField *const Filas;
    SheetField *const columnas;
    SheetField *const Alto;
    SheetField *const Ancho;
    SheetField *const superior;
    SheetField *const Izquierdo;
    SheetField *const horizontal;
    SheetField *const vertical;

    std::array<SheetField *, 8> fields() const
    {
        return {Filas, columnas, Alto, Ancho, superior, Izquierdo, horizontal, vertical};
    }

    QFrame *const Frame1;          // everything but the cover
    QAbstractButton *const Image3; // the cover
    QLabel *const Label16;         // reference
    QLabel *const Label18;         // label size
    QLabel *const Label20;         // labels per sheet

private:
    void buildFrame();
    QLayout *buildDisplay();
    void buildCover();
    void connectReactions();
    void connectKeys();

    void heightchange();
    void widthchange();
    void rowschange();
    void rowsspin();
    void columnschange();
    void columnsspin();
    void topchange();
    void topspin() { spinfit(); }
    void leftchange() { marginfit(); }
    void gapxchange();
    void gapychange();
    void marginfit();
    void spinfit();
    void putMargin(SheetField *field, double &margin, double millimetres);

    SheetGeometry &m_sheet;
    stretch &m_canvas;
    QLabel *const Image1; // green disc
    QLabel *const Image2; // red disc
};
