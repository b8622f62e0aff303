/*
 * Works out where the seven files of a project and its workbook lie from the root and the file
 * name, and turns project, file and workbook names into one another.
 */
#include "project/ProjectFiles.h"

#include "project/WorkingFolders.h"

#include <QDir>

namespace {

const QString projectExtension = ".bar";
const QString workbookExtension = ".xlsx";

} // namespace

ProjectFile fileOf(ElementKind kind)
{
    // Holds only while ElementKind counts its kinds in the order of the first five values of
    // ProjectFile.
    return static_cast<ProjectFile>(static_cast<int>(kind));
}

qint64 largestSizeOf(ProjectFile file)
{
    return file == ProjectFile::Main ? largestMainFile : largestCompanionFile;
}

QString companionPath(const QString &root, ProjectFile file, const QString &fileName)
{
    // In the order of ProjectFile: Text lies in 005, FieldList in 004. The dot puts Main in the
    // project folder itself, once cleanPath has dropped it.
    static constexpr std::array folders{"005", "000", "001", "002", "003", ".", "004"};
    return QDir::cleanPath(projectFolder(root) + '/' + folders[static_cast<size_t>(file)] + '/' + fileName);
}

std::array<QString, projectFiles.size()> projectPaths(const ProjectState &state)
{
    std::array<QString, projectFiles.size()> paths;
    for (ProjectFile file : projectFiles)
        paths[static_cast<size_t>(file)] = companionPath(state.root, file, state.fileName);
    paths[static_cast<size_t>(ProjectFile::Main)] = QDir(state.mainFolder).filePath(state.fileName);
    return paths;
}

QString projectNameOf(const QString &fileName)
{
    // Cuts at the first ".bar": "Lamp.BAR" and "Lamp.bar.bar" both give "Lamp".
    return fileName.section(projectExtension, 0, 0, QString::SectionCaseInsensitiveSeps);
}

bool isProjectFileName(const QString &fileName)
{
    return fileName.endsWith(projectExtension, Qt::CaseInsensitive);
}

QString workbookPath(const QString &root, const QString &projectName)
{
    return QDir(root).filePath("Excel/" + projectName + workbookExtension);
}

// A name that holds ".bar" is no project's: the project's name ends before it.
std::optional<QString> projectFileNameOf(const QString &workbookName)
{
    if (!workbookName.endsWith(workbookExtension))
        return std::nullopt;
    const QString name = workbookName.chopped(workbookExtension.size());
    // "Lamp.xlsx" gives "Lamp.bar"; "a.barn.xlsx" gives nothing, as "a.barn.bar" is cut to "a".
    if (name.isEmpty() || projectNameOf(name + projectExtension) != name)
        return std::nullopt;
    return name + projectExtension;
}
