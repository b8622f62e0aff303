/*
 * Turns records into quoted, comma-separated text and reads such text back. Reading is one pass of
 * a scanner whose methods share a position, a line number and a fault: next() takes a record,
 * append() a field, and field() picks quoted or bare reading by the first character. A fault ends
 * the pass, and readRecords hands it on beside the records read before it.
 */
#include "project/RecordText.h"

namespace {

QString quoted(QString value)
{
    return '"' + value.replace('"', "\"\"") + '"';
}

// Reads a text one field at a time.
class RecordScanner
{
public:
    RecordScanner(const QString &text, const RecordLimits &limits) : m_text(text), m_limits(limits) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    const std::optional<RecordFault> &fault() const { return m_fault; }

    // Skips empty lines first.
    std::optional<ReadRecord> next()
    {
        while (skipLineEnd()) {
        }
        if (atEnd() || !countRecord())
            return std::nullopt;
        // The line is noted before the fields are read, because line breaks inside quotes move
        // m_line on.
        ReadRecord record{m_line, {}};
        // A comma always calls for one more field, so "a," at the end of the text gives two: "a"
        // and an empty one.
        do
            append(record);
        while (!m_fault && skip(','));
        if (!m_fault && !atEnd() && !skipLineEnd())
            m_fault = RecordFault{m_line, "a value goes on after its closing quote"};
        return m_fault ? std::nullopt : std::optional(record);
    }

private:
    bool countRecord()
    {
        if (++m_records <= m_limits.records)
            return true;
        m_fault = RecordFault{m_line, tooManyRecordsMessage(m_limits.records)};
        return false;
    }

    void append(ReadRecord &record)
    {
        // Checked before the field is read: with a limit of 23, the 24th field is refused unread.
        if (record.fields.size() == m_limits.fields)
            m_fault = RecordFault{m_line, QString("the record has more than %1 fields").arg(m_limits.fields)};
        else
            record.fields.append(field());
    }

    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }

    bool skip(QChar character)
    {
        if (atEnd() || m_text[m_at] != character)
            return false;
        ++m_at;
        return true;
    }

    bool skipLineEnd()
    {
        const bool carriageReturn = skip('\r');
        // CR LF counts as one line end, and so does a CR or an LF alone.
        if (skip('\n') || carriageReturn) {
            ++m_line;
            return true;
        }
        return false;
    }

    QString field() { return peek() == '"' ? quotedField() : bareField(); }

    QString bareField()
    {
        const qsizetype start = m_at;
        while (!atEnd() && peek() != ',' && peek() != '\r' && peek() != '\n')
            ++m_at;
        if (m_at - start > m_limits.valueLength)
            refuseLength(m_line);
        // The cut value goes no further when it was too long: the fault makes next() drop the
        // record.
        return m_text.mid(start, std::min(m_at - start, m_limits.valueLength));
    }

    QString quotedField()
    {
        const int opened = m_line;
        QString value;
        ++m_at;
        while (!atEnd()) {
            const QChar character = m_text[m_at++];
            // A quote followed by another stands for one quote and the value goes on; otherwise it
            // closes the value. So "a""b" in the file is read as a"b.
            if (character == '"' && !skip('"'))
                return value;
            if (character == '\n')
                ++m_line;
            if (value.size() == m_limits.valueLength)
                return refuseLength(opened);
            value.append(character);
        }
        m_fault = RecordFault{opened, "a quoted value is not closed"};
        return value;
    }

    QString refuseLength(int line)
    {
        m_fault =
            RecordFault{line, QString("a value is longer than %1 characters").arg(m_limits.valueLength)};
        return {};
    }

    // Both are references, so the text and the limits must outlive the scanner.
    const QString &m_text;
    const RecordLimits &m_limits;
    qsizetype m_records = 0;
    qsizetype m_at = 0;
    int m_line = 1;
    std::optional<RecordFault> m_fault;
};

} // namespace

QString recordsText(const QList<QStringList> &records)
{
    QString text;
    for (const QStringList &record : records) {
        QStringList fields;
        for (const QString &value : record)
            fields.append(quoted(value));
        // A record without fields leaves an empty line, which reading skips; one with a single
        // empty value leaves "" and is read back.
        text += fields.join(',') + "\r\n";
    }
    return text;
}

ReadRecords readRecords(const QString &text, const RecordLimits &limits)
{
    RecordScanner scanner(text, limits);
    ReadRecords read;
    while (const std::optional<ReadRecord> record = scanner.next())
        read.records.append(*record);
    // next() gives nothing both at the end of the text and at a fault; only this tells them apart.
    read.fault = scanner.fault();
    return read;
}

QString tooManyRecordsMessage(qsizetype largest)
{
    return "the file holds more than " +
           (largest == 1 ? QString("one record") : QString("%1 records").arg(largest));
}
