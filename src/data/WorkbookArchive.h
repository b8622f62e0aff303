#pragma once

#include "data/ReadResult.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <string>

struct zip;
struct zip_file;

// A workbook file opened read-only, and its parts. A workbook comes from anywhere, so no part is
// unpacked beyond the size it states, nor beyond a limit whatever it states.
class WorkbookArchive
{
public:
    static constexpr qint64 defaultPartLimit = qint64(512) << 20;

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

    static ReadResult<std::unique_ptr<WorkbookArchive>> open(const QString &path,
                                                             qint64 partLimit = defaultPartLimit);
    // A workbook held in memory; the name is the one messages give.
    static ReadResult<std::unique_ptr<WorkbookArchive>>
    fromBytes(const QByteArray &bytes, const QString &name, qint64 partLimit = defaultPartLimit);

    // Part names are compared without regard to case, as the package format wants.
    bool contains(const std::string &part) const;
    std::optional<qint64> partSize(const std::string &part) const;
    ReadResult<std::unique_ptr<Part>> openPart(const std::string &part) const;

    // The file's name as messages give it.
    const QString &name() const { return m_name; }

    // The messages of a refused workbook, naming its file.
    QString notAWorkbook() const;
    QString damaged(const QString &detail) const;
    QString tooLarge(const std::string &part) const;

private:
    WorkbookArchive(zip *archive, QString name, qint64 partLimit, QByteArray bytes = {});
    std::optional<qint64> locate(const std::string &part) const;

    zip *m_zip;
    QString m_name;
    qint64 m_partLimit;
    QByteArray m_bytes; // what a workbook from memory is read from
};
