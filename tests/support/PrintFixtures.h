#pragma once

#include "common/NumberText.h"
#include "common/Units.h"
#include "print/LabelSnapshot.h"
#include "sheet/SheetGeometry.h"
#include "support/FixtureTable.h"

// The geometry that applying a catalogue sheet leaves, as the fixture of applied sheets gives it.
inline SheetGeometry appliedSheet(const QString &reference)
{
    QFile file(FIXTURES_FOLDER "/applied_sheets.tsv");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("No fixture of applied sheets");
    const QStringList header = QString::fromUtf8(file.readLine()).trimmed().split('\t');
    while (!file.atEnd()) {
        const QStringList cells = QString::fromUtf8(file.readLine()).trimmed().split('\t');
        if (cells.first() != reference)
            continue;
        const auto number = [&](const char *name) { return *parseNumber(cells[header.indexOf(name)]); };
        SheetGeometry sheet;
        sheet.rows = int(number("rows"));
        sheet.columns = int(number("columns"));
        sheet.labelsPerSheet = int(number("labelsPerSheet"));
        sheet.labelHeight = number("labelHeight");
        sheet.labelWidth = number("labelWidth");
        sheet.usedHeight = number("usedHeight");
        sheet.usedWidth = number("usedWidth");
        sheet.freeHeight = number("freeHeight");
        sheet.freeWidth = number("freeWidth");
        sheet.topMargin = number("topMargin");
        sheet.leftMargin = number("leftMargin");
        sheet.horizontalGap = number("horizontalGap");
        sheet.verticalGap = number("verticalGap");
        return sheet;
    }
    qFatal("No applied sheet %s", qPrintable(reference));
}

// The label size of a sheet, in twips.
inline QSizeF labelSize(const SheetGeometry &sheet)
{
    return QSizeF(sheet.labelWidth, sheet.labelHeight) * twipsPerMillimetre / 10;
}

// The header row and `count` records: a code for the barcode and a name for the text.
inline RecordTable numberedRecords(int count)
{
    QList<QStringList> rows{{"", "Code", "Name"}};
    for (int record = 1; record <= count; ++record)
        rows.append({QString::number(record), QString("Q%1").arg(record, 4, 10, QChar('0')),
                     QString("Label %1").arg(record)});
    return RecordTable::fromRows(rows);
}

inline constexpr double markerSide = 2 * twipsPerMillimetre;

// A label that shows where it stands: a black square in its top left corner, a Code 128 of column 1
// in the middle and a text of column 2 under it.
inline LabelSnapshot markedLabel(QSizeF size)
{
    ShapeRecord marker;
    marker.index = 1;
    marker.setBox({0, 0, markerSide, markerSide});
    marker.backStyle = 1;
    marker.backColor = blackColor;
    marker.fillStyle = ShapeRecord::SolidFill;

    BarcodeRecord barcode;
    barcode.index = 1;
    barcode.setBox({size.width() * 0.15, size.height() * 0.15, size.width() * 0.7, size.height() * 0.5});
    barcode.messageDisplay = false;

    TextRecord text;
    text.index = 1;
    text.setBox({size.width() * 0.15, size.height() * 0.7, size.width() * 0.7, size.height() * 0.2});
    text.alignment = TextRecord::Centre;
    return {size, {marker, barcode, text}, {{1, 1}, {2, 2}}};
}
