#pragma once

#include "data/RecordTable.h"
#include "support/ZipBuilder.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <functional>

// Workbooks for the reading tests: written by libxlsxwriter as a spreadsheet program writes them, or
// part by part for what one would rarely write.

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray xlsxBytes(const std::function<void(lxw_workbook *)> &fill, bool inlineStrings = false)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("book.xlsx");
    lxw_workbook_options options{};
    options.constant_memory = inlineStrings; // the mode that writes strings inline
    lxw_workbook *workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    fill(workbook);
    workbook_close(workbook);
    return readAll(path);
}

// One worksheet, with rows of texts and numbers: a text that reads as a number is written as one.
inline QByteArray xlsxRows(const QList<QStringList> &rows)
{
    return xlsxBytes([&](lxw_workbook *workbook) {
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column) {
                const QString &cell = rows[row][column];
                bool isNumber = false;
                const double number = cell.toDouble(&isNumber);
                if (isNumber)
                    worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), number, nullptr);
                else if (!cell.isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), cell.toUtf8(), nullptr);
            }
        }
    });
}

inline const QByteArray spreadsheetNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline const QByteArray relationshipTypes =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

inline QByteArray relationshipsXml(const QList<std::pair<QByteArray, QByteArray>> &typesAndTargets)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                     "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int at = 0; at < typesAndTargets.size(); ++at) {
        xml += "<Relationship Id=\"rId" + QByteArray::number(at + 1) + "\" Type=\"" + relationshipTypes +
               typesAndTargets[at].first + "\" Target=\"" + typesAndTargets[at].second + "\"/>";
    }
    return xml + "</Relationships>";
}

// Rows as the sheet data holds them; a text that starts with "<?xml" is a whole worksheet part.
inline QByteArray worksheetXml(const QByteArray &rows)
{
    if (rows.startsWith("<?xml"))
        return rows;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + spreadsheetNamespace +
           "\"><sheetData>" + rows + "</sheetData></worksheet>";
}

// A package with one worksheet per entry of `sheets` (its rows as XML), named Sheet1, Sheet2 ...,
// and the shared strings and styles given.
inline ZipBuilder handWorkbook(const QList<QByteArray> &sheets, const QByteArray &sharedStrings = {},
                               const QByteArray &styles = {}, const QByteArray &workbookProperties = {})
{
    ZipBuilder zip;
    QList<std::pair<QByteArray, QByteArray>> parts;
    QByteArray list;
    for (int at = 0; at < sheets.size(); ++at) {
        const QByteArray number = QByteArray::number(at + 1);
        parts.append({QByteArray("worksheet"), "worksheets/sheet" + number + ".xml"});
        list += "<sheet name=\"Sheet" + number + "\" sheetId=\"" + number + "\" r:id=\"rId" + number + "\"/>";
        zip.add("xl/worksheets/sheet" + number + ".xml", worksheetXml(sheets[at]));
    }
    if (!sharedStrings.isEmpty()) {
        parts.append({QByteArray("sharedStrings"), QByteArray("sharedStrings.xml")});
        zip.add("xl/sharedStrings.xml",
                "<sst xmlns=\"" + spreadsheetNamespace + "\">" + sharedStrings + "</sst>");
    }
    if (!styles.isEmpty()) {
        parts.append({QByteArray("styles"), QByteArray("styles.xml")});
        zip.add("xl/styles.xml",
                "<styleSheet xmlns=\"" + spreadsheetNamespace + "\">" + styles + "</styleSheet>");
    }
    zip.add("_rels/.rels", relationshipsXml({{"officeDocument", "xl/workbook.xml"}}));
    zip.add("xl/_rels/workbook.xml.rels", relationshipsXml(parts));
    zip.add("xl/workbook.xml", "<workbook xmlns=\"" + spreadsheetNamespace + "\" xmlns:r=\"" +
                                   relationshipTypes.chopped(1) + "\">" + workbookProperties + "<sheets>" +
                                   list + "</sheets></workbook>");
    return zip;
}

// The grid as text: rows on lines, cells between bars.
inline QString gridText(const RecordTable &table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.text(row, column);
        rows << cells.join('|');
    }
    return rows.join('\n');
}
