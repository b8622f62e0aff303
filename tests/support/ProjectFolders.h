#pragma once

#include "project/ProjectFiles.h"
#include "project/ProjectWriter.h"
#include "project/WorkingFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A working root of its own, with its folders.
struct WorkingRoot {
    WorkingRoot()
    {
        createWorkingFolders(root, [](const QString &) {});
    }

    QTemporaryDir documents;
    QString root = workingRoot(documents.path());
};

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), qPrintable(path));
}

// The seven files of a project as they lie in the working folders.
inline ProjectTexts savedTexts(const QString &root, const QString &fileName)
{
    ProjectTexts texts;
    for (ProjectFile file : projectFiles)
        textOf(texts, file) = bytesOf(projectPaths({root, projectFolder(root), fileName})[size_t(file)]);
    return texts;
}

// Stands in for the spreadsheet: a small text file that shows what it was given.
inline std::optional<QString> writeTextWorkbook(const QString &path, const FieldList &fieldNames)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(("workbook\n" + fieldNames.join('\n')).toUtf8());
    return std::nullopt;
}
