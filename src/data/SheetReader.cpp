#include "data/SheetReader.h"

#include "common/TruthText.h"

#include <charconv>

namespace {

constexpr int columnLimit = 16384;
constexpr int rowLimit = 1048576;

enum class CellType { Number, Shared, Inline, Formula, Boolean, Error, Iso };

int numberOf(std::string_view digits, int fallback)
{
    int value = fallback;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : fallback;
}

int numberOf(const char *digits, int fallback)
{
    return digits ? numberOf(std::string_view(digits), fallback) : fallback;
}

// The column of a reference such as "AB12", or 0 when it has no letters.
int columnOf(const char *reference)
{
    int column = 0;
    for (; reference && *reference && column <= columnLimit; ++reference) {
        const char c = *reference;
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + (c - 'A' + 1);
        else if (c >= 'a' && c <= 'z')
            column = column * 26 + (c - 'a' + 1);
        else
            break;
    }
    return column;
}

CellType typeOf(const char *type)
{
    const std::string_view name = type ? type : "n";
    if (name == "s")
        return CellType::Shared;
    if (name == "inlineStr")
        return CellType::Inline;
    if (name == "str")
        return CellType::Formula;
    if (name == "b")
        return CellType::Boolean;
    if (name == "e")
        return CellType::Error;
    return name == "d" ? CellType::Iso : CellType::Number;
}

void appendDecimal(RecordTable &table, int number)
{
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    table.append(std::string_view(digits, size_t(result.ptr - digits)));
}

// Follows the rows of the sheet data and keeps the cells that the rules read: row 1 up to its first
// empty cell, then the rows below while their cell in column A is filled, each as wide as the header.
class SheetHandler : public XmlHandler
{
public:
    SheetHandler(SheetPart extent, const SheetContext &context)
        : m_extent(extent), m_context(context), m_cells(columnLimit)
    {
    }

    void startElement(std::string_view name, const char **attributes) override
    {
        if (!m_inData)
            m_inData = name == "sheetData";
        else if (name == "c")
            startCell(attributes);
        else if (name == "v")
            collect(m_inCell);
        else if (name == "row")
            startRow(attribute(attributes, "r"));
        else if (name == "is")
            m_inInline = true;
        else if (name == "rPh")
            m_inPhonetic = true;
        else if (name == "t")
            collect(m_inCell && m_inInline && !m_inPhonetic);
    }

    void endElement(std::string_view name) override
    {
        if (!m_inData)
            return;
        if (name == "c")
            endCell();
        else if (name == "v" || name == "t")
            collect(false);
        else if (name == "row")
            endRow();
        else if (name == "is")
            m_inInline = false;
        else if (name == "rPh")
            m_inPhonetic = false;
        else if (name == "sheetData")
            stop();
    }

    void characters(std::string_view text) override { m_value.append(text); }

    SheetRecords records;

private:
    void startRow(const char *reference)
    {
        m_row = std::clamp(numberOf(reference, m_row + 1), 1, rowLimit + 1);
        m_nextColumn = 1;
        if (m_row != m_expectedRow) // the row expected is missing, so its cell in column A is empty
            stop();
    }

    // One pass over the attributes: a big sheet has a million cells.
    void startCell(const char **attributes)
    {
        const char *reference = nullptr, *type = nullptr, *style = nullptr;
        for (; *attributes; attributes += 2) {
            const std::string_view name = attributes[0];
            if (name == "r")
                reference = attributes[1];
            else if (name == "t")
                type = attributes[1];
            else if (name == "s")
                style = attributes[1];
        }
        const int column = columnOf(reference);
        m_column = column ? column : m_nextColumn;
        m_nextColumn = m_column + 1;
        m_inCell = m_column <= m_width;
        m_type = typeOf(type);
        m_style = numberOf(style, 0);
        m_value.clear();
    }

    void endCell()
    {
        if (!m_inCell)
            return;
        m_inCell = false;
        std::string &cell = m_cells[size_t(m_column - 1)];
        cell.clear();
        writeValue(cell);
        m_filled = std::max(m_filled, m_column);
    }

    CellFormat formatOf(int style) const
    {
        return style >= 0 && size_t(style) < m_context.formats.size() ? m_context.formats[size_t(style)]
                                                                      : CellFormat::Plain;
    }

    void writeValue(std::string &cell)
    {
        switch (m_type) {
        case CellType::Shared:
            cell = m_context.sharedStrings.utf8(numberOf(m_value, -1), 0);
            break;
        case CellType::Inline:
        case CellType::Formula:
            decodeEscapes(m_value);
            cell = m_value;
            break;
        case CellType::Boolean:
            cell = m_value == "1" ? trueText : m_value == "0" ? falseText : std::string_view(m_value);
            break;
        case CellType::Error:
            cell = m_value;
            break;
        case CellType::Iso:
            if (!m_context.dates.appendIso(cell, m_value, formatOf(m_style)))
                cell = m_value;
            break;
        case CellType::Number:
            writeNumber(cell);
            break;
        }
    }

    void writeNumber(std::string &cell)
    {
        if (m_value.empty())
            return;
        const CellFormat format = formatOf(m_style);
        double serial = 0;
        if (format != CellFormat::Plain &&
            std::from_chars(m_value.data(), m_value.data() + m_value.size(), serial).ec == std::errc() &&
            m_context.dates.append(cell, serial, format))
            return;
        appendNumberText(cell, m_value);
    }

    std::string_view cell(int column) const
    {
        return column <= m_filled ? std::string_view(m_cells[size_t(column - 1)]) : std::string_view();
    }

    void endRow()
    {
        if (!m_headerTaken)
            takeHeader();
        else
            takeRecord();
        for (int column = 0; column < m_filled; ++column)
            m_cells[size_t(column)].clear();
        m_filled = 0;
        ++m_expectedRow;
    }

    void takeHeader()
    {
        int count = 0;
        while (count < columnLimit && !cell(count + 1).empty())
            ++count;
        records.table = RecordTable(count + 1);
        records.table.append({});
        for (int column = 1; column <= count; ++column) {
            records.table.append(cell(column));
            records.headers << QString::fromUtf8(cell(column).data(), qsizetype(cell(column).size()));
        }
        m_width = count;
        m_headerTaken = true;
        if (m_extent == SheetPart::Header || count == 0)
            stop();
    }

    void takeRecord()
    {
        if (cell(1).empty() || m_row > rowLimit) {
            stop();
            return;
        }
        appendDecimal(records.table, m_row - 1);
        for (int column = 1; column <= m_width; ++column) {
            const bool key = column == 1;
            const std::string_view whole = cell(column);
            const std::string_view kept = firstCharacters(whole, key ? keyFieldLength : otherFieldLength);
            if (kept.size() < whole.size())
                ++(key ? records.cuts.keyField : records.cuts.otherFields);
            records.table.append(kept);
        }
    }

    SheetPart m_extent;
    const SheetContext &m_context;
    std::vector<std::string> m_cells; // the row's cells that are kept, by column from A
    int m_width = columnLimit;        // the columns kept: all of row 1, then the header's
    int m_filled = 0;                 // the last column of the row that has a cell
    int m_row = 0;
    int m_expectedRow = 1;
    int m_nextColumn = 1;
    int m_column = 0;
    int m_style = 0;
    CellType m_type = CellType::Number;
    std::string m_value;
    bool m_headerTaken = false;
    bool m_inData = false;
    bool m_inCell = false;
    bool m_inInline = false;
    bool m_inPhonetic = false;
};

} // namespace

ReadResult<SheetRecords> readSheetRecords(const WorkbookArchive &archive, const std::string &part,
                                          SheetPart extent, const SheetContext &context,
                                          const PartProgress &progress)
{
    SheetHandler handler(extent, context);
    if (std::optional<QString> error = readXmlPart(archive, part, handler, progress))
        return ReadResult<SheetRecords>::failure(*error);
    if (handler.records.table.columnCount() == 0) { // no row 1 at all
        handler.records.table = RecordTable(1);
        handler.records.table.append({});
    }
    return {std::move(handler.records), {}};
}
