// STAND-IN until the workbook writer (data/WorkbookWriter.cpp) is merged: writes nothing, so a
// save replaces no workbook. Delete this file and its line in CMakeLists.txt at that merge.
#include "project/WorkbookWriterStub.h"

#include <optional>

std::optional<QString> writeWorkbookFile(const QString &, const FieldList &)
{
    return std::nullopt;
}
