#pragma once

#include "data/WorkbookReader.h"

#include <QString>
#include <QStringList>

#include <optional>

class Project;
struct ProjectState;

// The open project's workbook (see workbookPath in project/ProjectFiles.h).
QString workbookPath(const ProjectState &state);

// What the data panel says when the workbook's path leads to no regular file: `missing` when
// nothing is there or a link there leads nowhere, that it is not a regular file for a FIFO, a
// device or a folder, and the system's reason when the path cannot be followed, as through a loop
// of links. Nothing when it leads to a regular file, which its reading then judges.
std::optional<QString> workbookNotThere(const ProjectState &state, const QString &missing);

// Asked before a save replaces a workbook that exists.
QString replaceWorkbookQuestion(const QString &path);

// Writes the project's workbook afresh from its field list, over the old one when there is one.
// Whether to replace an existing workbook is the caller's question to ask first. It holds the
// writing lock, as a save does.
std::optional<QString> newexcel(Project &project);

// Lists the worksheets of the project's workbook and loads the first one's header row into the
// records, with no records under it. The names come whenever the workbook lists its worksheets;
// the error comes with them when the first one's header row cannot be read. The records change
// only when that header row was read.
ReadResult<QStringList> loadexcel(Project &project, const ReadProgress &progress = {});

// What a load did not take as the worksheet holds it: the values it cut, and the records and fields
// beyond the worksheet's last row and column that it left out.
struct LoadLosses {
    CutCount cuts;
    LeftOutCount leftOut;

    bool operator==(const LoadLosses &) const = default;
};

// Loads a worksheet's header row and records into the project's records, and gives what the load
// cut and left out. When the records cannot be read, the records hold the worksheet's header row
// alone, or nothing when even that cannot be read.
ReadResult<LoadLosses> loadrows(Project &project, const QString &sheet, const ReadProgress &progress = {});

// What the user is told after a load that cut values; empty when none was cut.
QString cutReport(const CutCount &cuts);

// What the user is told after a load that left records or fields out or cut values, all in one
// message; empty when it did neither.
QString loadReport(const LoadLosses &losses);
