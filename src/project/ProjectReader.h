#pragma once

#include "canvas/Element.h"
#include "data/DataGrid.h"
#include "project/ProjectFiles.h"
#include "project/SheetRecord.h"

#include <optional>
#include <variant>
#include <vector>

// What the seven files of a project hold, read and checked before any of it reaches the design.
struct ProjectContent {
    std::optional<SheetRecord> sheet; // none when the main file is empty
    std::vector<Element> elements;    // kind by kind, each kind in the order of its file; no pictures until loaded
    FieldList fieldNames;
    QStringList missingPictures;    // stored paths that name no file
    QStringList unreadablePictures; // "path (why)": files that hold no picture
    QStringList picturesTooLarge;   // "path (why)": pictures beyond the bound of any picture
    QStringList picturesBeyondRoom; // "path (why)": pictures left out, as those before took the room
};

// What is wrong in which file; line 0 stands for the whole file.
struct ProjectFault {
    ProjectFile file;
    int line;
    QString what;
};

std::variant<ProjectContent, ProjectFault> parseProject(const ProjectTexts &texts);

// Reads the main file at its path and the others from the project folder below the root, under
// the same file name. Gives the message that says what failed and where.
std::variant<ProjectContent, QString> readProject(const QString &mainPath, const QString &root);

// Decodes the pictures that the images name and notes those that give none.
void loadPictures(ProjectContent &content);

// Whether an image's stored path names a picture file, here or on the system it was saved on.
bool namesPicture(const QString &picturePath);
