#pragma once

#include "project/Project.h"
#include "project/ProjectWriter.h"

#include <variant>

// What New, Open, Save and Save As do to the project once their dialogs are answered. Each gives
// the message that says what failed, and leaves the project as it was then.

// A file picked in a project dialog, as the project files will be named.
struct PickedProject {
    QString mainPath;
    QString fileName;
};

// Adds ".bar" to a name that does not end in it, in any case; refuses a name with nothing before
// ".bar".
std::variant<PickedProject, QString> pickedProject(const QString &path);

// Why the main file cannot stand where it was picked, if it cannot: in a folder of the element
// files it would be the file of one kind of element of the same name.
std::optional<QString> misplacedMainFile(const QString &root, const PickedProject &picked);

// Whether any of the seven files that New would make exists already.
bool projectFilesExist(const QString &root, const PickedProject &picked);
// Whether a save would replace files of another project than the open one.
bool overwritesOtherProject(const Project &project, const PickedProject &picked);
QString otherProjectQuestion(const PickedProject &picked);

// Whether the project under that file name already has a workbook that a save would replace.
bool hasWorkbook(const Project &project, const QString &fileName);
QString workbookKeptMessage(const QString &fileName);

// The design, its selection, the field list and the records emptied.
void closeProject(Project &project);

// Creates the seven files empty, then closes the design and names the project after the file.
// A main file picked where it cannot stand is refused before any file is touched.
std::optional<QString> newProject(Project &project, const PickedProject &picked);

struct Opened {
    std::optional<QString> failure;
    std::optional<QString> picturesNotice; // when pictures were not found, not read or left out
};

// Finishes a save of the project that was cut short, then reads and checks all seven files; only
// then closes the design and fills it from them.
Opened openProject(Project &project, const QString &mainPath);

// Saves into the working folders under the picked file name, wherever it was picked, and names
// the project after it once everything was written. The grid keeps no header of another project.
// A file picked where New could not put its main file is refused, as New refuses it.
std::optional<QString> saveProjectAs(Project &project, const PickedProject &picked, bool replaceWorkbook,
                                     const WorkbookWriter &writer);
