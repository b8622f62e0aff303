#pragma once

#include "data/DataGrid.h"

#include <QString>

#include <optional>

// Writes a complete fresh workbook at exactly `path`: three worksheets, each with the field names
// in row 1 from A1 on, or "Barcode" in A1 when there are none. The workbook is written beside the
// path and moved there whole, so a failure leaves whatever was at the path as it was; the message
// of a failure names the file.
std::optional<QString> writeWorkbookFile(const QString &path, const FieldList &fieldNames);

// The name of the file that writeWorkbookFile was writing when it left the file named `name`
// beside it; nothing when `name` is not the name of one of its temporary files.
std::optional<QString> workbookTemporaryTarget(const QString &name);
