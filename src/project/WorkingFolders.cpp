/*
 * Names the working folders under a documents folder and creates those that are missing. The two
 * path functions only build paths and touch no disk; createWorkingFolders walks a fixed list and
 * announces what it makes.
 */
#include "project/WorkingFolders.h"

#include <QDir>

#include <filesystem>

QString workingRoot(const QString &documentsFolder)
{
    return QDir(documentsFolder).filePath("QuorvadineEx");
}

QString projectFolder(const QString &root)
{
    return QDir(root).filePath("project");
}

std::optional<QString> createWorkingFolders(const QString &root,
                                            const std::function<void(const QString &)> &announce)
{
    // Parents stand before their children. create_directories would make a missing parent
    // silently, and that parent would then be found present and never announced.
    QList<std::pair<QString, QString>> folders{
        {root, "The QuorvadineEx folder has been created in my documents"},
        {projectFolder(root), "The project folder has been created inside the QuorvadineEx folder"},
        {root + "/Excel", "The Excel folder has been created inside the QuorvadineEx folder"}};
    for (const QString name : {"000", "001", "002", "003", "004", "005"}) {
        folders.append({projectFolder(root) + '/' + name,
                        "The " + name + R"( folder has been created in \Documents\QuorvadineEx\project)"});
    }

    for (const auto &[path, message] : folders) {
        // A folder already there is passed over without a message, so a second run announces
        // nothing.
        if (QFileInfo(path).isDir())
            continue;
        std::error_code error;
        std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
        // Folders made before the failure stay, and a later call goes on from there.
        if (error)
            return QString("The folder %1 cannot be created: %2")
                .arg(path, QString::fromStdString(error.message()));
        announce(message);
    }
    return std::nullopt;
}
