#pragma once

#include "canvas/Element.h"
#include "project/ProjectState.h"

#include <QByteArray>

#include <array>
#include <optional>

// The seven files of a project, in the order in which a save writes them. They all carry the
// project's file name; the main file lies in the project folder or where it was opened from, each
// other one in its own folder below the project folder.
enum class ProjectFile { Text, Barcode, Image, Shape, Line, Main, FieldList };

inline constexpr std::array projectFiles{ProjectFile::Text,     ProjectFile::Barcode, ProjectFile::Image,
                                         ProjectFile::Shape,    ProjectFile::Line,    ProjectFile::Main,
                                         ProjectFile::FieldList};

// The contents of the seven files, by ProjectFile.
using ProjectTexts = std::array<QByteArray, projectFiles.size()>;

// What the files may hold, reading and writing alike. A value takes at most what a text box holds,
// 32767 characters, and a record at most its kind's fields. The main file holds one record: nine
// such texts and fourteen numbers take under 1 MB even as UTF-8. An element file holds a record
// for each element of its kind, 32767 at most, and all of them at most 32 MB: 1 KB each, where an
// ordinary one takes 150 bytes. The field list names no more fields than a worksheet has columns.
inline constexpr qint64 largestMainFile = qint64(1) << 20;
inline constexpr qint64 largestCompanionFile = qint64(32) << 20;
inline constexpr qsizetype largestFieldCount = 16384;
qint64 largestSizeOf(ProjectFile file);

ProjectFile fileOf(ElementKind kind);

inline QByteArray &textOf(ProjectTexts &texts, ProjectFile file)
{
    return texts[static_cast<size_t>(file)];
}
inline const QByteArray &textOf(const ProjectTexts &texts, ProjectFile file)
{
    return texts[static_cast<size_t>(file)];
}

// Where a file lies in the working folders; the main file is saved into the project folder.
QString companionPath(const QString &root, ProjectFile file, const QString &fileName);

// Where the save puts the main file and all the others.
std::array<QString, projectFiles.size()> projectPaths(const ProjectState &state);

// The name of a project is its file name up to ".bar", in any case.
QString projectNameOf(const QString &fileName);

// Whether a file may be one of a project's: its name ends in ".bar", in any case.
bool isProjectFileName(const QString &fileName);

// The project's workbook, named after the project.
QString workbookPath(const QString &root, const QString &projectName);

// A file name of the project whose workbook is named `workbookName`, if it is a project's: the
// project's name followed by ".bar".
std::optional<QString> projectFileNameOf(const QString &workbookName);
