#pragma once

#include "data/CellText.h"
#include "data/RecordTable.h"
#include "data/XmlPartReader.h"

#include <QString>

#include <string>
#include <vector>

// The parts of a workbook package besides the worksheets: relationships, the workbook part with its
// sheets, the styles and the shared strings.

struct Relationship {
    std::string id;
    std::string type;   // the last segment of the type address: "worksheet", "chartsheet", ...
    std::string target; // the part's name, resolved
};

struct SheetEntry {
    QString name;
    std::string relationship;
};

struct WorkbookPart {
    bool isWorkbook = false;        // the part is a spreadsheet's workbook part at all
    std::vector<SheetEntry> sheets; // in workbook order
    bool from1904 = false;
};

// A relationship target named from the folder of the part whose relationships hold it.
std::string resolveTarget(const std::string &sourcePart, std::string_view target);

// The relationships of a part ("xl/workbook.xml" looks in "xl/_rels/workbook.xml.rels"); none when
// the part has no relationships part. External targets are left out.
ReadResult<std::vector<Relationship>> readRelationships(const WorkbookArchive &archive,
                                                        const std::string &part);

ReadResult<WorkbookPart> readWorkbookPart(const WorkbookArchive &archive, const std::string &part);

// The format of each cell style, by the style's position.
ReadResult<std::vector<CellFormat>> readCellFormats(const WorkbookArchive &archive, const std::string &part,
                                                    const PartProgress &progress = {});

// One column: the shared strings with their rich runs joined, by position; refused beyond the budget.
ReadResult<RecordTable> readSharedStrings(const WorkbookArchive &archive, const std::string &part,
                                          TableBudget budget, const PartProgress &progress = {});
