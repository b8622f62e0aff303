#pragma once

#include "project/Project.h"

#include <QStringList>

#include <variant>

// The main project file's one record: the canvas, the sheet panel's fields as the user typed them,
// and the sheet geometry in force.
struct SheetRecord {
    QSizeF canvasSize;      // twips
    QPointF canvasPosition; // twips, within the canvas host
    bool grid = false;
    int radio = 0;
    SheetPanelTexts panelTexts;

    // Millimetres, counts and, for the label, tenths of a millimetre; and the texts that stand for
    // them in the file.
    double topMargin = 0;
    double horizontalGap = 0;
    double verticalGap = 0;
    double leftMargin = 0;
    int columns = 0;
    int rows = 0;
    double labelWidth = 0;
    double labelHeight = 0;
    GeometryTexts geometryTexts;

    bool operator==(const SheetRecord &) const = default;
};

inline constexpr qsizetype sheetFieldCount = 23;

SheetRecord sheetRecordOf(const Project &project);

QStringList sheetFields(const SheetRecord &record);

// The record, or what is wrong with it.
std::variant<SheetRecord, QString> sheetRecordFromFields(const QStringList &fields);

// The canvas, the stored geometry with the lengths it derives, and last the panel's texts, which a
// load shows as they were saved without deriving anything from them.
void applySheetRecord(Project &project, const SheetRecord &record);
