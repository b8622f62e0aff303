#pragma once

#include "project/Project.h"
#include "project/ProjectFiles.h"
#include "project/WritingLock.h"

#include <functional>
#include <variant>

// Writes a fresh workbook at a path with the field names as its header row; gives the message
// that says what failed.
using WorkbookWriter =
    std::function<std::optional<QString>(const QString &path, const FieldList &fieldNames)>;

// Every barcode's field in the order of its kind list, then every text's, without line breaks.
FieldList fieldListOf(const Design &design);

// The seven files' contents, or what stops them from being written: also more than the files may
// hold.
std::variant<ProjectTexts, QString> projectTexts(const Project &project, const FieldList &fieldNames);

struct SaveRequest {
    QString fileName;
    bool replaceWorkbook = true; // false leaves the workbook as it is
};

// Writes the seven files into the working folders under the file name, and the workbook. Nothing
// is replaced unless everything was written, and then all of them are, or none, even when the
// program is killed midway (finishInterruptedSave). Afterwards the field list follows the design and the
// records are gone from the grid; the project keeps its name. It holds the writing lock, and
// writes nothing when another running program keeps it for a few seconds or when it cannot be had.
std::optional<QString> saveProject(Project &project, const SaveRequest &request,
                                   const WorkbookWriter &writer);

// The seven files, empty: the main file at its path, the others in the working folders. A save of
// that name cut short is finished first, as before a save, under the writing lock likewise.
std::optional<QString> createEmptyProject(const QString &root, const QString &mainPath,
                                          const QString &fileName, const WritingLock::Waiting &waiting = {});

// Every file that a save of the project may replace: the seven and the workbook.
QStringList savedPaths(const QString &root, const QString &fileName);

// Ends a save of the project that was cut short: makes the moves that it had begun, or undoes
// them. Gives the message that says what failed. Then, once no save of the project is left to
// finish, removes what writes of its files cut short left beside them: the files that a save
// writes before it moves them, and those of the workbook's writer. Nothing else is touched. The
// caller holds the writing lock.
std::optional<QString> finishInterruptedSave(const QString &root, const QString &fileName);

// Whether a save of the project under that file name was cut short and is still to be finished.
bool hasSaveToFinish(const QString &root, const QString &fileName);

// The same for every project that has a save to finish or such leftovers in the working folders,
// unless it cannot take the writing lock at once: then it touches nothing.
void finishInterruptedSaves(const QString &root);
