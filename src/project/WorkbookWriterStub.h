#pragma once

// STAND-IN for data/WorkbookWriter.h until it is merged; include that header instead then and
// delete this file and WorkbookWriterStub.cpp.
#include "data/DataGrid.h"

#include <optional>

std::optional<QString> writeWorkbookFile(const QString &path, const FieldList &fieldNames);
