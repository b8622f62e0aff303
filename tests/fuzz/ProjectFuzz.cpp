// Feeds one input to the record reader and, cut at its NUL bytes into the seven files, to the
// project reader. A record that was read must read back the same once written, and so must every
// element and the sheet record that the project reader made of the records.
#include "common/FileText.h"
#include "project/ElementFiles.h"
#include "project/ProjectReader.h"
#include "project/RecordText.h"

#include <cstdlib>

namespace {

QList<QStringList> fieldsOf(const ReadRecords &read)
{
    QList<QStringList> records;
    for (const ReadRecord &record : read.records)
        records.append(record.fields);
    return records;
}

void checkRecords(const QByteArray &bytes)
{
    const QString text = decodeFileText(bytes);
    if (decodeFileText(encodeFileText(text)) != text)
        std::abort();
    const ReadRecords read = readRecords(text);
    if (read.fault)
        return;
    const QList<QStringList> records = fieldsOf(read);
    if (fieldsOf(readRecords(decodeFileText(encodeFileText(recordsText(records))))) != records)
        std::abort();
}

// Once written, read and written again, an element gives the same fields.
void checkElement(const Element &element)
{
    const QStringList fields = recordFields(element);
    const std::variant<Element, QString> again = elementFromRecord(idOf(element).kind, fields);
    if (!std::holds_alternative<Element>(again) || recordFields(std::get<Element>(again)) != fields)
        std::abort();
}

void checkSheet(const SheetRecord &sheet)
{
    const QStringList fields = sheetFields(sheet);
    const std::variant<SheetRecord, QString> again = sheetRecordFromFields(fields);
    if (!std::holds_alternative<SheetRecord>(again) || sheetFields(std::get<SheetRecord>(again)) != fields)
        std::abort();
}

void checkProject(const QByteArray &bytes)
{
    ProjectTexts texts;
    const QList<QByteArray> parts = bytes.split('\0');
    for (qsizetype part = 0; part < parts.size() && part < qsizetype(texts.size()); ++part)
        texts[size_t(part)] = parts[part];
    const std::variant<ProjectContent, ProjectFault> parsed = parseProject(texts);
    const auto *content = std::get_if<ProjectContent>(&parsed);
    if (!content)
        return;
    for (const Element &element : content->elements)
        checkElement(element);
    if (content->sheet)
        checkSheet(*content->sheet);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRecords(bytes);
    checkProject(bytes);
    return 0;
}
