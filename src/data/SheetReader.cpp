#include "data/SheetReader.h"

#include "common/TruthText.h"

#include <charconv>

namespace {

// What is read of a cell: enough for a header, or for a value to be cut and its cut seen. The rest
// of a longer value is passed over.
constexpr size_t headerValueBytes = (cellCharacterLimit + 1) * escapedCharacterBytes;
constexpr size_t recordValueBytes = (keyFieldLength + 1) * escapedCharacterBytes;

// Far beyond a worksheet's rows and columns: a greater row or column number reads as this one, so
// that the counts of what lies beyond the worksheet never overflow.
constexpr int referenceCap = 1 << 26;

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

// A row number beyond the cap reads as the cap.
int rowNumberOf(const char *digits, int fallback)
{
    const std::string_view text = digits ? digits : "";
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range || (error == std::errc() && value > referenceCap))
        return referenceCap;
    return error == std::errc() && end == text.data() + text.size() ? int(std::max(value, 1LL)) : fallback;
}

// The column of a reference such as "AB12", or 0 when it has no letters.
int columnOf(const char *reference)
{
    int column = 0;
    for (; reference && *reference; ++reference) {
        const char c = *reference;
        if (c >= 'A' && c <= 'Z')
            column = std::min(column * 26 + (c - 'A' + 1), referenceCap);
        else if (c >= 'a' && c <= 'z')
            column = std::min(column * 26 + (c - 'a' + 1), referenceCap);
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

std::string_view decimal(char (&digits)[12], int number)
{
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    return std::string_view(digits, size_t(result.ptr - digits));
}

// Follows the rows of the sheet data and keeps the cells that the rules read: row 1 up to its first
// empty cell, then the rows below while their cell in column A is filled, each as wide as the header.
// A row costs the time of its own cells, however wide the header is. The header cells and the
// records that the same rules would read beyond the worksheet's last column and row are counted,
// not kept.
class SheetHandler : public XmlHandler
{
public:
    SheetHandler(SheetPart extent, const SheetContext &context, TableBudget budget)
        : m_extent(extent), m_context(context), m_cells(worksheetColumns)
    {
        records.table = RecordTable(worksheetColumns + 1, budget, TableCounting::CellsAfterTheFirst);
        keep(records.table.startRow() && records.table.append({}));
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

    void characters(std::string_view text) override
    {
        const size_t room = m_valueLimit - std::min(m_valueLimit, m_value.size());
        m_value.append(text.substr(0, room));
        m_valueCut |= text.size() > room;
    }

    // What the read ends with: at least the header row.
    void finish()
    {
        if (!m_headerTaken)
            takeHeader();
    }

    bool beyondBudget() const { return m_beyondBudget; }

    SheetRecords records;

private:
    void keep(bool held)
    {
        if (!held) {
            m_beyondBudget = true;
            stop();
        }
    }

    void startRow(const char *reference)
    {
        m_row = rowNumberOf(reference, std::min(m_row + 1, referenceCap));
        m_nextColumn = 1;
        if (m_row != m_expectedRow) // the row expected is missing, so its cell in column A is empty
            stop();
    }

    // One pass over the attributes: a big sheet has millions of cells.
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
        m_nextColumn = std::min(m_column, referenceCap) + 1;
        m_inCell = m_headerTaken ? m_column <= m_width : !m_headerEnded;
        m_type = typeOf(type);
        m_style = numberOf(style, 0);
        m_value.clear();
        m_valueCut = false;
        m_valueLimit = m_headerTaken ? recordValueBytes : headerValueBytes;
    }

    void endCell()
    {
        if (!m_inCell)
            return;
        m_inCell = false;
        if (!m_headerTaken)
            takeHeaderCell();
        else if (m_row <= worksheetRows)
            keepField();
        else
            m_keyShown = showsText();
    }

    // The header cells come in order; the first that is missing or empty ends the header.
    void takeHeaderCell()
    {
        const int next = m_headerCount + records.leftOut.fields + 1;
        if (m_headerEnded || m_column != next) {
            m_headerEnded |= m_column > next;
            return;
        }
        if (m_column > worksheetColumns)
            return countHeaderCell();
        m_headerEnded = cellText().empty();
        if (!m_headerEnded) {
            keep(records.table.append(firstCharacters(m_text, cellCharacterLimit)));
            ++m_headerCount;
        }
    }

    void countHeaderCell()
    {
        m_headerEnded = !showsText();
        records.leftOut.fields += m_headerEnded ? 0 : 1;
    }

    // Whether a cell beyond the worksheet shows a text, found without copying a shared string, which
    // millions of such cells could name.
    bool showsText()
    {
        if (m_type == CellType::Shared)
            return !m_context.sharedStrings.utf8(numberOf(m_value, -1), 0).empty();
        return !cellText().empty();
    }

    // A field keeps what the grid shows of it, and whether more was cut.
    void keepField()
    {
        const std::string &text = cellText();
        const bool key = m_column == 1;
        const std::string_view kept = firstCharacters(text, key ? keyFieldLength : otherFieldLength);
        if (kept.size() < text.size())
            ++(key ? m_rowCuts.keyField : m_rowCuts.otherFields);
        m_cells[size_t(m_column - 1)].assign(kept);
        m_filled = std::max(m_filled, m_column);
    }

    CellFormat formatOf(int style) const
    {
        return style >= 0 && size_t(style) < m_context.formats.size() ? m_context.formats[size_t(style)]
                                                                      : CellFormat::Plain;
    }

    // The cell's value as the grid shows it, in m_text.
    const std::string &cellText()
    {
        m_text.clear();
        writeValue(m_text);
        return m_text;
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

    // A number longer than what was read of it is no number a spreadsheet writes: it shows as written.
    void writeNumber(std::string &cell)
    {
        if (m_value.empty() || m_valueCut) {
            cell = m_value;
            return;
        }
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
        m_rowCuts = {};
        ++m_expectedRow;
    }

    void takeHeader()
    {
        records.table.narrowTo(m_headerCount + 1);
        m_width = m_headerCount;
        m_headerTaken = true;
        if (m_extent == SheetPart::Header || m_headerCount == 0)
            stop();
    }

    void takeRecord()
    {
        if (m_row > worksheetRows)
            return countRecord();
        if (cell(1).empty())
            return stop();
        char digits[12];
        bool held = records.table.startRow() && records.table.append(decimal(digits, m_row - 1));
        for (int column = 1; column <= m_filled && held; ++column)
            held = records.table.append(cell(column));
        keep(held);
        records.cuts.keyField += m_rowCuts.keyField;
        records.cuts.otherFields += m_rowCuts.otherFields;
        if (m_row == worksheetRows)
            m_width = std::min(m_width, 1); // the rows beyond are read in column A alone, to be counted
    }

    void countRecord()
    {
        if (!m_keyShown)
            return stop();
        ++records.leftOut.records;
        m_keyShown = false;
    }

    SheetPart m_extent;
    const SheetContext &m_context;
    std::vector<std::string> m_cells; // the kept fields of the record row, by column from A
    int m_width = worksheetColumns;   // the columns kept: all of row 1, then the header's
    int m_filled = 0;                 // the last column of the record row that has a cell
    int m_headerCount = 0;
    int m_row = 0;
    int m_expectedRow = 1;
    int m_nextColumn = 1;
    int m_column = 0;
    int m_style = 0;
    CellType m_type = CellType::Number;
    std::string m_value;
    size_t m_valueLimit = headerValueBytes;
    std::string m_text;
    CutCount m_rowCuts;
    bool m_valueCut = false;
    bool m_keyShown = false; // the row beyond the worksheet's last has a text in column A
    bool m_headerTaken = false;
    bool m_headerEnded = false;
    bool m_beyondBudget = false;
    bool m_inData = false;
    bool m_inCell = false;
    bool m_inInline = false;
    bool m_inPhonetic = false;
};

} // namespace

QStringList SheetRecords::headers() const
{
    QStringList headers;
    for (int column = 1; column < table.columnCount(); ++column)
        headers << table.text(0, column);
    return headers;
}

ReadResult<SheetRecords> readSheetRecords(const WorkbookArchive &archive, const std::string &part,
                                          SheetPart extent, const SheetContext &context, TableBudget budget,
                                          const PartProgress &progress)
{
    const TableBudget strings = context.sharedStrings.used();
    SheetHandler handler(extent, context, {budget.cells - strings.cells, budget.bytes - strings.bytes});
    if (std::optional<QString> error = readXmlPart(archive, part, handler, progress))
        return ReadResult<SheetRecords>::failure(*error);
    if (handler.beyondBudget())
        return ReadResult<SheetRecords>::failure(archive.beyondBudget(budget.cells, budget.bytes));
    handler.finish();
    return {std::move(handler.records), {}};
}
