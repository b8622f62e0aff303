#include "data/WorkbookWriter.h"

#include "common/FilePermissions.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace {

constexpr int worksheetCount = 3;

// A temporary file lies hidden beside its target and is named after it: a dot, the target's name,
// ".writing." and what QTemporaryFile puts in place of its placeholder, six ASCII letters. Six
// letters alone could be a user's name for a copy, such as ".Plan.xlsx.backup".
constexpr qsizetype uniqueLength = 6;
const QString temporaryMark = ".writing.";

QString temporaryName(const QString &target, const QString &unique)
{
    return '.' + target + temporaryMark + unique;
}

bool isAsciiLetter(QChar character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QString("The workbook %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason);
}

lxw_error writeHeader(lxw_worksheet *sheet, const FieldList &fieldNames)
{
    if (fieldNames.isEmpty())
        return worksheet_write_string(sheet, 0, 0, "Barcode", nullptr);
    if (fieldNames.size() > LXW_COL_MAX)
        return LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    lxw_error error = LXW_NO_ERROR;
    for (int column = 0; column < fieldNames.size() && error == LXW_NO_ERROR; ++column)
        error = worksheet_write_string(sheet, 0, lxw_col_t(column), fieldNames[column].toUtf8(), nullptr);
    return error;
}

// The files and the zip archive that the library writes fail for the system's reasons, which errno
// holds once it returns; its own codes tell none of them.
bool failsForTheSystem(lxw_error error)
{
    return error >= LXW_ERROR_CREATING_XLSX_FILE && error <= LXW_ERROR_ZIP_CLOSE;
}

// Why the workbook could not be written, if it could not.
std::optional<QString> writeWorkbook(const QString &path, const FieldList &fieldNames)
{
    lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
    if (!workbook)
        return QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
    lxw_error error = LXW_NO_ERROR;
    for (int sheet = 0; sheet < worksheetCount && error == LXW_NO_ERROR; ++sheet) {
        lxw_worksheet *worksheet = workbook_add_worksheet(workbook, nullptr);
        error = worksheet ? writeHeader(worksheet, fieldNames) : LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    errno = 0;
    const lxw_error closed = workbook_close(workbook); // also frees it
    const int reason = errno;
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error == LXW_NO_ERROR)
        return std::nullopt;
    return failsForTheSystem(error) && reason != 0 ? qt_error_string(reason)
                                                   : QString::fromUtf8(lxw_strerror(error));
}

} // namespace

std::optional<QString> writeWorkbookFile(const QString &path, const FieldList &fieldNames)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(
        target.dir().filePath(temporaryName(target.fileName(), QString(uniqueLength, 'X'))));
    if (!temporary.open())
        return cannotWrite(path, temporary.errorString());
    temporary.close();
    if (const std::optional<QString> reason = writeWorkbook(temporary.fileName(), fieldNames))
        return cannotWrite(path, *reason);
    takePermissionsOf(path, temporary.fileName());
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error)
        return cannotWrite(path, QString::fromStdString(error.message()));
    temporary.setAutoRemove(false);
    return std::nullopt;
}

std::optional<QString> workbookTemporaryTarget(const QString &name)
{
    const QString unique = name.right(uniqueLength);
    const QString target = name.mid(1, name.size() - uniqueLength - temporaryMark.size() - 1);
    if (target.isEmpty() || !std::ranges::all_of(unique, isAsciiLetter) ||
        temporaryName(target, unique) != name)
        return std::nullopt;
    return target;
}
