/*
 * Opens a workbook's zip container through libzip, from a file or from bytes in memory, and
 * unpacks its parts under limits. A part is found by name, its stated size is weighed against its
 * packed size, and only then is it opened; reading it then holds it to the stated size. Failures
 * come back as messages that name the workbook, so callers can show them as they are. The archive
 * owns the libzip handle, and each opened part owns its own file handle.
 */
#include "data/WorkbookArchive.h"

#include "common/NumberText.h"
#include "common/RegularFile.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <limits>

namespace {

QString zipMessage(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString reasonOf(const FileRefusal &refusal)
{
    return refusal.kind == FileRefusal::NotRegular ? QString("it is not a regular file") : refusal.reason;
}

// libzip takes a descriptor of its own for the file opened: it owns it once the archive is open, and
// leaves it to be closed here when it fails.
zip *zipOf(const QFile &file, int &code)
{
    // The QFile closes its own descriptor when open() returns, while the archive goes on reading;
    // the duplicate keeps the file open for it. Close-on-exec keeps the duplicate out of programs
    // that the process starts.
    const int descriptor = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0) {
        code = ZIP_ER_OPEN;
        return nullptr;
    }
    zip *archive = zip_fdopen(descriptor, 0, &code);
    if (!archive)
        ::close(descriptor);
    return archive;
}

} // namespace

WorkbookArchive::Part::Part(zip_file *file, qint64 size, const WorkbookArchive &archive, std::string name)
    : m_file(file), m_size(size), m_archive(archive), m_name(std::move(name))
{
}

WorkbookArchive::Part::~Part()
{
    zip_fclose(m_file);
}

// One byte more than the part states is enough to refuse it: it is not what it says it is.
std::optional<qint64> WorkbookArchive::Part::read(char *buffer, qint64 capacity)
{
    // With 10 bytes stated and 8 done, up to 3 are asked for: a third byte proves the part too
    // long. Once all 10 are done, one more byte is still asked for, and a count of 0 then tells
    // the caller that the part has ended.
    const qint64 wanted = std::min(capacity, m_size - m_done + 1);
    const zip_int64_t count = zip_fread(m_file, buffer, zip_uint64_t(wanted));
    if (count < 0) {
        m_error = m_archive.damaged(QString::fromStdString(m_name) + ": " +
                                    QString::fromUtf8(zip_error_strerror(zip_file_get_error(m_file))));
        return std::nullopt;
    }
    m_done += count;
    if (m_done > m_size) {
        m_error = m_archive.damaged(QString::fromStdString(m_name) + " unpacks to more than it states");
        return std::nullopt;
    }
    return count;
}

WorkbookArchive::WorkbookArchive(zip *archive, QString name, qint64 fileSize, UnpackLimit limit,
                                 QByteArray bytes)
    : m_zip(archive), m_name(std::move(name)), m_fileSize(fileSize), m_limit(limit), m_bytes(std::move(bytes))
{
}

WorkbookArchive::~WorkbookArchive()
{
    // Discarding closes the archive without writing anything back. It accepts null, which an
    // archive that failed to open still holds.
    zip_discard(m_zip);
}

// The file is checked and opened once, without waiting on what stands at the path, and libzip reads
// that very file. It may be of any size: what is unpacked from it is bounded part by part.
ReadResult<std::unique_ptr<WorkbookArchive>> WorkbookArchive::open(const QString &path, UnpackLimit limit)
{
    using Result = ReadResult<std::unique_ptr<WorkbookArchive>>;
    const std::variant<std::unique_ptr<QFile>, FileRefusal> file =
        openRegularFile(path, std::numeric_limits<qint64>::max());
    if (const auto *refusal = std::get_if<FileRefusal>(&file))
        return Result::failure(cannotOpen(path, *refusal));
    const QFile &opened = *std::get<std::unique_ptr<QFile>>(file);
    int code = 0;
    zip *archive = zipOf(opened, code);
    const QString name = QDir::toNativeSeparators(path);
    if (!archive) {
        // This object exists only to lend its name to the message; it has no zip handle. The two
        // codes tested below mean that the content is no sound zip file, while others, such as a
        // failed read, are reported with libzip's own reason.
        WorkbookArchive refused(nullptr, name, 0, limit);
        return Result::failure(code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS
                                   ? refused.notAWorkbook()
                                   : cannotOpen(path, zipMessage(code)));
    }
    // The file's size is kept because withinLimit later caps each packed size with it.
    return {std::unique_ptr<WorkbookArchive>(new WorkbookArchive(archive, name, opened.size(), limit)), {}};
}

ReadResult<std::unique_ptr<WorkbookArchive>>
WorkbookArchive::fromBytes(const QByteArray &bytes, const QString &name, UnpackLimit limit)
{
    // The object is made before the zip is opened because libzip reads the bytes in place: the
    // source points into m_bytes, which must live as long as m_zip. The destructor's body discards
    // the zip before the members are destroyed.
    std::unique_ptr<WorkbookArchive> workbook(new WorkbookArchive(nullptr, name, bytes.size(), limit, bytes));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        zip_source_buffer_create(workbook->m_bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    workbook->m_zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!workbook->m_zip) {
        // An archive that opens takes over the source; after a failure it is still owned here.
        // Freeing a null source does nothing.
        zip_source_free(source);
        return ReadResult<std::unique_ptr<WorkbookArchive>>::failure(workbook->notAWorkbook());
    }
    return {std::move(workbook), {}};
}

std::optional<qint64> WorkbookArchive::locate(const std::string &part) const
{
    // An exact match wins; only without one is a name taken that differs in case.
    zip_int64_t index = zip_name_locate(m_zip, part.c_str(), 0);
    if (index < 0)
        index = zip_name_locate(m_zip, part.c_str(), ZIP_FL_NOCASE);
    return index < 0 ? std::nullopt : std::optional<qint64>(index);
}

bool WorkbookArchive::contains(const std::string &part) const
{
    return locate(part).has_value();
}

std::optional<qint64> WorkbookArchive::partSize(const std::string &part) const
{
    const std::optional<qint64> index = locate(part);
    zip_stat_t stat;
    if (!index || zip_stat_index(m_zip, zip_uint64_t(*index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    // A stated size beyond the signed range is capped, since it would otherwise turn negative and
    // pass the limit.
    return qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(std::numeric_limits<qint64>::max())));
}

ReadResult<std::unique_ptr<WorkbookArchive::Part>> WorkbookArchive::openPart(const std::string &part) const
{
    using Result = ReadResult<std::unique_ptr<Part>>;
    const std::optional<qint64> size = partSize(part);
    if (!size)
        return Result::failure(damaged(QString::fromStdString(part) + " is missing"));
    // The index is certain to be there, since partSize has just found the part by the same name. A
    // part that states no size does not get this far and is reported as missing.
    const qint64 index = *locate(part);
    if (!withinLimit(index, *size))
        return Result::failure(tooLarge(part, *size));
    zip_file *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
    if (!file)
        return Result::failure(
            damaged(QString::fromStdString(part) + ": " + QString::fromUtf8(zip_strerror(m_zip))));
    return {std::make_unique<Part>(file, *size, *this, part), {}};
}

// A part's packed size is what it takes in the file, which the file's own size bounds whatever the
// part states.
bool WorkbookArchive::withinLimit(qint64 index, qint64 size) const
{
    // Parts up to the floor pass however tightly they are packed.
    if (size <= m_limit.floor)
        return true;
    zip_stat_t stat;
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return false;
    const qint64 packed = qint64(std::min<zip_uint64_t>(stat.comp_size, zip_uint64_t(m_fileSize)));
    // Dividing the size avoids the overflow that multiplying the packed size could bring, and it
    // rounds down. At a ratio of 100, a part packed into 10 bytes passes with 1099 bytes stated
    // and is refused with 1100.
    return size / m_limit.ratio <= packed;
}

QString WorkbookArchive::cannotOpen(const QString &path, const QString &reason)
{
    // Both texts go into one arg call, so a "%2" within the path is not taken for a place to fill.
    return QString("The workbook %1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString WorkbookArchive::cannotOpen(const QString &path, const FileRefusal &refusal)
{
    return cannotOpen(path, reasonOf(refusal));
}

QString WorkbookArchive::notAWorkbook() const
{
    return QString("The file %1 is not an Excel workbook (.xlsx) or it is damaged").arg(m_name);
}

QString WorkbookArchive::damaged(const QString &detail) const
{
    return QString("The workbook %1 is damaged and cannot be read (%2)").arg(m_name, detail);
}

QString WorkbookArchive::tooLarge(const std::string &part, qint64 size) const
{
    return QString("The workbook %1 cannot be read: its part %2 states that it unpacks to %3, more than %4 "
                   "times its packed size, which no spreadsheet program writes")
        .arg(m_name, QString::fromStdString(part), sizeText(size), QString::number(m_limit.ratio));
}

// The archive counts no cells or text itself: the caller passes the limits. readSheetRecords gives
// the budget of the whole read, not what the shared strings left of it, which is why the message
// says that they are included.
QString WorkbookArchive::beyondBudget(qint64 cells, qint64 bytes) const
{
    return QString("The workbook %1 holds more than the data grid takes: at most %2 cells and %3 of text, "
                   "the workbook's shared strings included")
        .arg(m_name, QString::number(cells), sizeText(bytes));
}
