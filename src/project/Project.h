#pragma once

#include "canvas/Design.h"
#include "data/DataGrid.h"
#include "project/ProjectState.h"
#include "project/WritingLock.h"
#include "sheet/SheetGeometry.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <array>
#include <optional>

// What a project keeps of the canvas. Lengths are twips.
struct CanvasLook {
    static constexpr int roundedCorners = 20;

    QSizeF size{0, 0}; // the label's size
    QPointF position;  // the top left corner within the canvas host
    Color backColor = 0x0080FF;
    bool grid = false;
    int radio = roundedCorners; // the corner radius, pixels

    bool operator==(const CanvasLook &) const = default;
};

// The sheet panel's eight fields, in the order the panel and the project files give them.
enum class PanelField { Rows, Columns, LabelHeight, LabelWidth, TopMargin, LeftMargin, GapX, GapY };

// The texts of those fields, as they stand in the panel.
using SheetPanelTexts = std::array<QString, 8>;

// The texts that stand for the sheet geometry in the main project file: the margins, the gaps, the
// counts and the label's size, in the file's order.
using GeometryTexts = std::array<QString, 8>;

// The open project: everything that a project saves, loads and prints, reachable without a window.
// Windows observe it: the design and the records through their own signals, the rest through the
// signals below.
class Project : public QObject
{
    Q_OBJECT

public:
    explicit Project(QObject *parent = nullptr);

    Design &design() { return m_design; }
    const Design &design() const { return m_design; }
    SheetGeometry &sheet() { return m_sheet; }
    const SheetGeometry &sheet() const { return m_sheet; }
    DataGrid &records() { return m_records; }
    const DataGrid &records() const { return m_records; }

    const FieldList &fieldList() const { return m_fieldList; }
    void setFieldList(const FieldList &names);

    const ProjectState &state() const { return m_state; }
    void setWorkingRoot(const QString &root);
    // Names the project after its file: the file name up to ".bar".
    void setFileName(const QString &fileName);

    // The canvas. A change of size also updates the scale factors, once the size at the first
    // showing is known, and then raises fonts too small to read.
    const CanvasLook &canvas() const { return m_canvas; }
    void setCanvasSize(QSizeF twips);
    // A resize that leaves the scale factors as they are, as one while the main window is minimised.
    void setCanvasSizeKeepingScale(QSizeF twips);
    void setCanvasPosition(QPointF twips);
    void setCanvasBackColor(Color color);
    void setGrid(bool on);
    void setRadio(int pixels);

    // The size relative to the size at the first showing.
    double scaleFactorWidth() const { return m_scaleFactorWidth; }
    double scaleFactorHeight() const { return m_scaleFactorHeight; }
    void setScaleFactors(double widthFactor, double heightFactor);
    void setScaleReference(QSizeF twips);

    // The canvas's factors when a catalogue sheet was last applied; their reciprocals after the way back.
    const QString &savedScaleWidth() const { return m_savedScaleWidth; }
    const QString &savedScaleHeight() const { return m_savedScaleHeight; }
    void setSavedScale(const QString &width, const QString &height);

    // The panel keeps these in step with its fields; a load replaces them all at once.
    const SheetPanelTexts &panelTexts() const { return m_panelTexts; }
    const QString &panelText(PanelField field) const { return m_panelTexts[static_cast<size_t>(field)]; }
    void setPanelText(PanelField field, const QString &text);
    void replacePanelTexts(const SheetPanelTexts &texts);

    // As the open project's file gave them; a save writes back each one that still says the
    // geometry's value.
    const GeometryTexts &geometryTexts() const { return m_geometryTexts; }
    void setGeometryTexts(const GeometryTexts &texts) { m_geometryTexts = texts; }

    // The design, the field list and the records emptied.
    void clearDesign();
    void clearData();

    // What a command on the project tells of its wait for the writing lock: it raises
    // waitingForWritingLock.
    WritingLock::Waiting writingLockWaiting();

signals:
    void canvasChanged();
    void panelTextsReplaced();
    void stateChanged();
    void fieldListChanged();
    // True while a command waits for another running program to let the writing lock go.
    void waitingForWritingLock(bool waiting);

private:
    void applyFontRule();

    Design m_design;
    SheetGeometry m_sheet;
    DataGrid m_records;
    FieldList m_fieldList;
    ProjectState m_state;
    CanvasLook m_canvas;
    SheetPanelTexts m_panelTexts;
    GeometryTexts m_geometryTexts;
    std::optional<QSizeF> m_scaleReference;
    double m_scaleFactorWidth = 1.178; // until the first resize after showing
    double m_scaleFactorHeight = 1.114;
    QString m_savedScaleWidth = "0";
    QString m_savedScaleHeight = "0";
};
