#pragma once

#include "sheet/SheetField.h"
#include "sheet/SheetPanel.h"
#include "themes/ColorTheme.h"

#include <array>

class QAbstractButton;
class QFrame;
class QLabel;
class stretch;

// The sheet-dimensions panel. Each write to a field or spinner, by the user or by the program,
// runs its reaction at once; the reactions keep the project's geometry and canvas size in step, and
// the project holds the texts that the fields accepted. A load that replaces those texts only shows
// them: it brings its own geometry, and no reaction runs.
class Form2 : public QWidget, public SheetPanel, public Themed
{
    Q_OBJECT

public:
    Form2(Project &project, stretch &canvas, QWidget *parent = nullptr);

    void setpanelfield(SheetField *field, const QString &text);
    void setpanelspinner(SheetField *field, double value);
    void setpanelfield(PanelField field, const QString &text) override
    {
        setpanelfield(fieldOf(field), text);
    }
    void setpanelspinner(PanelField field, double value) override { setpanelspinner(fieldOf(field), value); }
    void setSpinnerMaximum(PanelField field, double maximum) override;

    bool isCovered() const override;
    void showCover() override;
    void uncover() override;

    bool fits() const;
    void showFit(bool fits) override;

    void showSheet(const QString &reference, int labelsPerSheet) override;

    // Locked until a project is created or opened.
    void setFramesEnabled(bool enabled);
    void setThemeColors(const ColorTheme &theme) override;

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
    // What a user's entry can change before it is refused.
    struct Snapshot {
        std::array<SheetField::State, 8> fields;
        SheetGeometry sheet;
        QSizeF canvasSize;
        QPointF canvasPosition;
        bool fits = true;
    };

    SheetField *fieldOf(PanelField field) const { return fields()[static_cast<size_t>(field)]; }
    void keepTexts();
    void keepText(const SheetField *field);
    void putTexts();
    void buildFrame();
    QLayout *buildDisplay();
    void buildCover();
    QPixmap coverPicture(QSize size);
    void connectReactions();
    void connectKeys();
    void connectEntries();
    Snapshot snapshot() const;
    void restore(const Snapshot &before);

    void heightchange();
    void widthchange();
    void rowschange();
    void rowsspin();
    void columnschange();
    void columnsspin();
    void topchange();
    void topspin() { spinfit(); }
    void leftchange();
    void gapxchange();
    void gapychange();
    void marginfit();
    void spinfit();
    void putMargin(SheetField *field, double &margin, double millimetres);
    void boundMargin(SheetField *margin, double freeLength);

    Project &m_project;
    SheetGeometry &m_sheet;
    stretch &m_canvas;
    QLabel *const Image1; // green disc
    QLabel *const Image2; // red disc
    Snapshot m_beforeEntry;
};
