#pragma once

#include "data/ReadResult.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string>

struct FileRefusal;
struct zip;
struct zip_file;

// How far a part may unpack: any part to `floor` bytes, a bigger one to `ratio` times its packed
// size. The parts that spreadsheet programs write stay far below that ratio (a few tens at the
// most, for a column of one repeated value); a zip bomb goes far beyond it.
struct UnpackLimit {
    qint64 floor = qint64(64) << 20;
    qint64 ratio = 100;
};

// A workbook file opened read-only, and its parts. A workbook comes from anywhere, so no part is
// unpacked beyond the size it states, nor beyond the unpack limit whatever it states.
class WorkbookArchive
{
public:
    // One part, unpacked as it is read.
    class Part
    {
    public:
        Part(zip_file *file, qint64 size, const WorkbookArchive &archive, std::string name);
        ~Part();
        Part(const Part &) = delete;
        Part &operator=(const Part &) = delete;

        qint64 size() const { return m_size; }
        // The bytes read, 0 at the end, or nothing after a failure, which error() describes.
        std::optional<qint64> read(char *buffer, qint64 capacity);
        const QString &error() const { return m_error; }

    private:
        zip_file *m_file;
        qint64 m_size;
        qint64 m_done = 0;
        const WorkbookArchive &m_archive;
        std::string m_name;
        QString m_error;
    };

    ~WorkbookArchive();
    WorkbookArchive(const WorkbookArchive &) = delete;
    WorkbookArchive &operator=(const WorkbookArchive &) = delete;

    // A regular file alone: what else stands at the path is refused before it is opened.
    static ReadResult<std::unique_ptr<WorkbookArchive>> open(const QString &path, UnpackLimit limit = {});
    // A workbook held in memory; the name is the one messages give.
    static ReadResult<std::unique_ptr<WorkbookArchive>>
    fromBytes(const QByteArray &bytes, const QString &name, UnpackLimit limit = {});

    // Part names are compared without regard to case, as the package format wants.
    bool contains(const std::string &part) const;
    std::optional<qint64> partSize(const std::string &part) const;
    ReadResult<std::unique_ptr<Part>> openPart(const std::string &part) const;

    // The file's name as messages give it.
    const QString &name() const { return m_name; }

    // The message of a workbook that cannot be opened at all, for the reason given.
    static QString cannotOpen(const QString &path, const QString &reason);
    static QString cannotOpen(const QString &path, const FileRefusal &refusal);
    // The messages of a refused workbook, naming its file.
    QString notAWorkbook() const;
    QString damaged(const QString &detail) const;
    QString tooLarge(const std::string &part, qint64 size) const;
    QString beyondBudget(qint64 cells, qint64 bytes) const;

private:
    WorkbookArchive(zip *archive, QString name, qint64 fileSize, UnpackLimit limit, QByteArray bytes = {});
    std::optional<qint64> locate(const std::string &part) const;
    bool withinLimit(qint64 index, qint64 size) const;

    zip *m_zip;
    QString m_name;
    qint64 m_fileSize;
    UnpackLimit m_limit;
    QByteArray m_bytes; // what a workbook from memory is read from
};
