/*
 * Turns the relationships, workbook, styles and shared strings parts into plain values. A read
 * function makes a handler, lets readXmlPart drive it through the part, then returns either the
 * error or what the handler gathered. The handlers see element names without their prefix and may
 * call stop() once nothing further is wanted, which ends the read early without an error.
 * Relationship targets become full part names here, so that callers can ask the archive for them
 * directly.
 */
#include "data/WorkbookParts.h"

#include <QByteArray>

#include <charconv>
#include <map>

namespace {

std::string_view text(const char *value)
{
    return value ? std::string_view(value) : std::string_view();
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", empty text and an
// overflowing value give the fallback.
int number(const char *value, int fallback = -1)
{
    const std::string_view digits = text(value);
    int result = fallback;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    return error == std::errc() && end == digits.data() + digits.size() ? result : fallback;
}

std::string folderOf(const std::string &part)
{
    const size_t slash = part.rfind('/');
    return slash == part.npos ? std::string() : part.substr(0, slash + 1);
}

// An empty part name stands for the package itself and gives "_rels/.rels".
std::string relationshipsPart(const std::string &part)
{
    const size_t slash = part.rfind('/');
    const size_t start = slash == part.npos ? 0 : slash + 1;
    return part.substr(0, start) + "_rels/" + part.substr(start) + ".rels";
}

class RelationshipsHandler : public XmlHandler
{
public:
    explicit RelationshipsHandler(std::string source) : m_source(std::move(source)) {}

    void startElement(std::string_view name, const char **attributes) override
    {
        if (name != "Relationship" || text(attribute(attributes, "TargetMode")) == "External")
            return;
        const std::string_view type = text(attribute(attributes, "Type"));
        // In a type without a slash, npos + 1 wraps to 0 and the whole type is kept.
        relationships.push_back({std::string(text(attribute(attributes, "Id"))),
                                 std::string(type.substr(type.rfind('/') + 1)),
                                 resolveTarget(m_source, text(attribute(attributes, "Target")))});
    }
    void endElement(std::string_view) override {}

    std::vector<Relationship> relationships;

private:
    std::string m_source;
};

class WorkbookHandler : public XmlHandler
{
public:
    void startElement(std::string_view name, const char **attributes) override
    {
        // The root element settles whether this is a workbook at all; another root ends the read
        // with isWorkbook false, which is a result and not an error.
        if (m_first) {
            m_first = false;
            workbook.isWorkbook = name == "workbook";
            if (!workbook.isWorkbook)
                stop();
        } else if (name == "workbookPr") {
            const std::string_view from1904 = text(attribute(attributes, "date1904"));
            workbook.from1904 = from1904 == "1" || from1904 == "true";
        } else if (name == "sheet") {
            // The id attribute is matched without its prefix, so "r:id" is found; "sheetId" is a
            // different name and does not match.
            workbook.sheets.push_back({QString::fromUtf8(text(attribute(attributes, "name"))),
                                       std::string(text(attribute(attributes, "id")))});
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "sheets")
            stop();
    }

    WorkbookPart workbook;

private:
    bool m_first = true;
};

class StylesHandler : public XmlHandler
{
public:
    void startElement(std::string_view name, const char **attributes) override
    {
        // A later numFmt replaces an earlier one of the same id. The xf elements count only inside
        // cellXfs, since cells refer to a style by its position there and cellStyleXfs holds xf
        // elements too.
        if (name == "numFmt" && m_codes.size() < styleLimit)
            m_codes[number(attribute(attributes, "numFmtId"))] =
                formatOfCode(text(attribute(attributes, "formatCode")));
        else if (name == "cellXfs")
            m_inCellStyles = true;
        else if (name == "xf" && m_inCellStyles && m_styles.size() < styleLimit)
            m_styles.push_back(number(attribute(attributes, "numFmtId"), 0));
    }
    void endElement(std::string_view name) override
    {
        // The differential formats further on can hold numFmt elements of their own, which would
        // overwrite the codes of the cell styles.
        if (name == "cellXfs")
            stop();
    }

    std::vector<CellFormat> formats() const
    {
        std::vector<CellFormat> formats;
        // Ids are looked up only after the parse, and a code from the part goes before the
        // built-in format of the same id.
        for (int id : m_styles) {
            const auto code = m_codes.find(id);
            formats.push_back(code != m_codes.end() ? code->second : builtInFormat(id));
        }
        return formats;
    }

private:
    // More than a spreadsheet program keeps; the cells of any style beyond show plain numbers.
    static constexpr size_t styleLimit = 65536;

    std::map<int, CellFormat> m_codes;
    std::vector<int> m_styles;
    bool m_inCellStyles = false;
};

// A string item is the text of its runs; the phonetic guides beside it are not part of the text.
// An item keeps what a cell holds, and no more is read of it.
class SharedStringsHandler : public XmlHandler
{
public:
    explicit SharedStringsHandler(TableBudget budget) : strings(1, budget, TableCounting::Rows) {}

    void startElement(std::string_view name, const char **) override
    {
        if (name == "si")
            m_string.clear();
        else if (name == "rPh")
            m_inPhonetic = true;
        else if (name == "t")
            collect(!m_inPhonetic);
    }
    void endElement(std::string_view name) override
    {
        if (name == "t") {
            collect(false);
        } else if (name == "rPh") {
            m_inPhonetic = false;
        } else if (name == "si") {
            // Escapes are decoded once the item is complete, as the parser may hand over its text
            // in pieces that split one. An item without text still gets its row, because cells
            // refer to strings by position.
            decodeEscapes(m_string);
            if (!strings.startRow() || !strings.append(firstCharacters(m_string, cellCharacterLimit))) {
                beyondBudget = true;
                stop();
            }
        }
    }
    void characters(std::string_view text) override
    {
        // The min keeps the unsigned subtraction from wrapping: with 2 bytes of room left, a piece
        // of 10 gives its first 2, and a full item takes nothing more.
        m_string.append(text.substr(0, itemBytes - std::min(itemBytes, m_string.size())));
    }

    RecordTable strings;
    bool beyondBudget = false;

private:
    static constexpr size_t itemBytes = (cellCharacterLimit + 1) * escapedCharacterBytes;

    std::string m_string;
    bool m_inPhonetic = false;
};

} // namespace

// From "xl/workbook.xml", "sheets/a.xml" gives "xl/sheets/a.xml", "../a.xml" gives "a.xml" and
// "/xl/a.xml" gives "xl/a.xml". The result never starts with a slash.
std::string resolveTarget(const std::string &sourcePart, std::string_view target)
{
    // Decoded before the split, so an encoded slash or dot counts like a plain one.
    const QByteArray decoded =
        QByteArray::fromPercentEncoding(QByteArray(target.data(), qsizetype(target.size())));
    const std::string path =
        decoded.startsWith('/') ? decoded.mid(1).toStdString() : folderOf(sourcePart) + decoded.toStdString();
    std::vector<std::string> segments;
    // The last segment ends at path.size(), which moves start one past it and ends the loop; an
    // empty path makes one empty segment, which is dropped.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string &segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

ReadResult<std::vector<Relationship>> readRelationships(const WorkbookArchive &archive,
                                                        const std::string &part)
{
    const std::string rels = relationshipsPart(part);
    if (!archive.contains(rels))
        return {std::vector<Relationship>(), {}};
    // The handler gets the part and not the name in rels, as targets are named from the part's
    // folder.
    RelationshipsHandler handler(part);
    if (std::optional<QString> error = readXmlPart(archive, rels, handler))
        return ReadResult<std::vector<Relationship>>::failure(*error);
    return {std::move(handler.relationships), {}};
}

ReadResult<WorkbookPart> readWorkbookPart(const WorkbookArchive &archive, const std::string &part)
{
    WorkbookHandler handler;
    if (std::optional<QString> error = readXmlPart(archive, part, handler))
        return ReadResult<WorkbookPart>::failure(*error);
    return {std::move(handler.workbook), {}};
}

ReadResult<std::vector<CellFormat>> readCellFormats(const WorkbookArchive &archive, const std::string &part,
                                                    const PartProgress &progress)
{
    StylesHandler handler;
    if (std::optional<QString> error = readXmlPart(archive, part, handler, progress))
        return ReadResult<std::vector<CellFormat>>::failure(*error);
    return {handler.formats(), {}};
}

ReadResult<RecordTable> readSharedStrings(const WorkbookArchive &archive, const std::string &part,
                                          TableBudget budget, const PartProgress &progress)
{
    SharedStringsHandler handler(budget);
    if (std::optional<QString> error = readXmlPart(archive, part, handler, progress))
        return ReadResult<RecordTable>::failure(*error);
    // A stop for the budget comes back from readXmlPart without an error, so the flag is what
    // keeps a cut-off table from passing as a whole one.
    if (handler.beyondBudget)
        return ReadResult<RecordTable>::failure(archive.beyondBudget(budget.cells, budget.bytes));
    return {std::move(handler.strings), {}};
}
