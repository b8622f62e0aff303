#include "project/FileBatch.h"

#include "common/FilePermissions.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>

struct FileBatch::Move {
    std::unique_ptr<QTemporaryFile> written;
    QString path;
};

FileBatch::FileBatch() = default;
FileBatch::~FileBatch() = default;

QString cannotWriteMessage(const QString &path, const QString &reason)
{
    return QString("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason);
}

std::optional<QString> FileBatch::add(const QString &path, const QByteArray &bytes)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
        return cannotWriteMessage(path, file->errorString());
    m_files.push_back(std::move(file));
    return std::nullopt;
}

std::optional<QString>
FileBatch::addWrittenBy(const QString &path,
                        const std::function<std::optional<QString>(const QString &)> &writer)
{
    auto written = std::make_unique<QTemporaryFile>(path + ".XXXXXX");
    if (!written->open())
        return cannotWriteMessage(path, written->errorString());
    written->close();
    // The writer names the file it was given; the user knows the one it stands for.
    if (const std::optional<QString> failure = writer(written->fileName()))
        return QString(*failure).replace(QDir::toNativeSeparators(written->fileName()),
                                         QDir::toNativeSeparators(path));
    // An empty file is no replacement for anything: the old one stays.
    if (QFileInfo(written->fileName()).size() == 0)
        return std::nullopt;
    takePermissionsOf(path, written->fileName());
    m_moves.push_back({std::move(written), path});
    return std::nullopt;
}

// A rename within one folder replaces the old file in one step.
std::optional<QString> FileBatch::commit()
{
    for (const std::unique_ptr<QSaveFile> &file : m_files) {
        if (!file->commit())
            return cannotWriteMessage(file->fileName(), file->errorString());
    }
    for (Move &move : m_moves) {
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(move.written->fileName()).toStdString(),
                                QFile::encodeName(move.path).toStdString(), error);
        if (error)
            return cannotWriteMessage(move.path, QString::fromStdString(error.message()));
        move.written->setAutoRemove(false);
    }
    m_files.clear();
    m_moves.clear();
    return std::nullopt;
}
