#pragma once

#include <QString>

#include <functional>
#include <optional>

// The folder that holds the projects and their workbooks.
QString workingRoot(const QString &documentsFolder);

// The folder of the main project files; the companion folders lie inside it.
QString projectFolder(const QString &root);

// Creates the working folders that are missing and announces each one. Stops at the first that
// cannot be created and gives the message that says why.
std::optional<QString> createWorkingFolders(const QString &root,
                                            const std::function<void(const QString &)> &announce);
