/*
 * Carries the canvas, panel texts and sheet geometry between a project and the 23 fields of its
 * record. Saving goes through sheetRecordOf and sheetFields, loading through sheetRecordFromFields
 * and applySheetRecord. The fields are known by position alone, so writing and reading must keep
 * the same order. Geometry travels as text in the file but as numbers beside those texts in the
 * record.
 */
#include "project/SheetRecord.h"

#include "common/NumberText.h"
#include "common/TruthText.h"
#include "project/FieldReader.h"
#include "project/FieldWriter.h"

namespace {

// Six canvas fields (0 to 5) come first, then the panel texts (6 to 14), then the eight geometry
// fields (15 to 22).
constexpr qsizetype firstGeometryField = 15; // from 0

// A text read from the file stands as long as it says the geometry's value: "06" for 6.
GeometryTexts geometryTextsOf(const Project &project)
{
    const SheetGeometry &sheet = project.sheet();
    // The order is that of the stored texts and of the fields in the file, since texts and values
    // are paired by index.
    const std::array<double, 8> values{sheet.topMargin,  sheet.horizontalGap,   sheet.verticalGap,
                                       sheet.leftMargin, double(sheet.columns), double(sheet.rows),
                                       sheet.labelWidth, sheet.labelHeight};
    GeometryTexts texts;
    for (size_t field = 0; field < values.size(); ++field) {
        const QString &stored = project.geometryTexts()[field];
        // With 6 columns a stored "06" is kept; once the columns are 7 it no longer matches and
        // the number's own text takes its place.
        texts[field] = parseNumber(stored) == values[field] ? stored : numberText(values[field]);
    }
    return texts;
}

} // namespace

SheetRecord sheetRecordOf(const Project &project)
{
    const CanvasLook &canvas = project.canvas();
    const SheetGeometry &sheet = project.sheet();
    // The values are matched to the members by position. Many neighbours are doubles, so two
    // swapped here would still compile.
    return {canvas.size,          canvas.position,         canvas.grid,         canvas.radio,
            project.panelTexts(), sheet.topMargin,         sheet.horizontalGap, sheet.verticalGap,
            sheet.leftMargin,     sheet.columns,           sheet.rows,          sheet.labelWidth,
            sheet.labelHeight,    geometryTextsOf(project)};
}

QStringList sheetFields(const SheetRecord &record)
{
    FieldWriter writer;
    // Height goes before width, and y before x; the reading below follows the same order.
    writer.length(record.canvasSize.height())
        .length(record.canvasSize.width())
        .length(record.canvasPosition.y())
        .length(record.canvasPosition.x())
        .truth(record.grid)
        .whole(record.radio);
    for (const QString &text : record.panelTexts)
        writer.text(text);
    // Only the texts are written, not the numbers beside them, so a record must hold texts that
    // agree with its numbers.
    for (const QString &text : record.geometryTexts)
        writer.text(text);
    return writer.fields();
}

// Any word but one for yes leaves the grid off.
std::variant<SheetRecord, QString> sheetRecordFromFields(const QStringList &fields)
{
    // The exact count also keeps the copy at the end in bounds: 23 fields less the first 15 leave
    // eight geometry texts.
    if (fields.size() != sheetFieldCount)
        return QString("the record has %1 fields where %2 are expected")
            .arg(fields.size())
            .arg(sheetFieldCount);
    SheetRecord record;
    FieldReader reader(fields);
    record.canvasSize.setHeight(reader.length());
    record.canvasSize.setWidth(reader.length());
    record.canvasPosition.setY(reader.length());
    record.canvasPosition.setX(reader.length());
    record.grid = parseTruth(reader.text()).value_or(false);
    record.radio = reader.whole();
    for (QString &text : record.panelTexts)
        text = reader.text();
    record.topMargin = reader.decimal();
    record.horizontalGap = reader.decimal();
    record.verticalGap = reader.decimal();
    record.leftMargin = reader.decimal();
    record.columns = reader.whole();
    record.rows = reader.whole();
    record.labelWidth = reader.decimal();
    record.labelHeight = reader.decimal();
    // One check after the last read covers all the fields; until then the record may hold values
    // from a faulty field.
    if (reader.fault())
        return *reader.fault();
    // The geometry fields are taken a second time, as they were typed, so that "06" is not lost to
    // the number 6.
    std::copy(fields.begin() + firstGeometryField, fields.end(), record.geometryTexts.begin());
    return record;
}

void applySheetRecord(Project &project, const SheetRecord &record)
{
    project.setCanvasSize(record.canvasSize);
    project.setCanvasPosition(record.canvasPosition);
    project.setRadio(record.radio);
    project.setGrid(record.grid);

    // A reference into the project: the assignments below change its geometry directly.
    SheetGeometry &sheet = project.sheet();
    sheet.topMargin = record.topMargin;
    sheet.horizontalGap = record.horizontalGap;
    sheet.verticalGap = record.verticalGap;
    sheet.leftMargin = record.leftMargin;
    sheet.columns = record.columns;
    sheet.rows = record.rows;
    sheet.labelWidth = record.labelWidth;
    sheet.labelHeight = record.labelHeight;
    // Comes after all eight values are set, as the derived lengths would otherwise rest on the
    // geometry from before the load.
    sheet.deriveLengths();
    project.setGeometryTexts(record.geometryTexts);
    project.replacePanelTexts(record.panelTexts);
}
