/*
 * Exchanges workbooks with LibreOffice in both directions, by running soffice as a separate
 * process. One test lets it turn a CSV fixture into an .xlsx and checks the grid that
 * WorkbookReader gets from it; the other writes a workbook with writeWorkbookFile() and compares
 * the CSV files that soffice makes of its sheets. Both go through convert(), which needs the path
 * that initTestCase() looks up, and the converted files meet in one temporary folder.
 */
#include "data/WorkbookReader.h"
#include "data/WorkbookWriter.h"
#include "support/Workbooks.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

// LibreOffice on the other side of our workbooks: it writes what we read, and reads what we write.
class LibreOfficeExchangeTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_soffice;

    // In a profile of its own, so that it neither meets a running office nor leaves settings behind.
    void convert(const QString &source, const QString &filter, const QStringList &options = {})
    {
        QProcess office;
        office.start(
            m_soffice,
            QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(m_work.filePath("profile")).toString(),
                        "--headless"} +
                options + QStringList{"--convert-to", filter, "--outdir", m_work.path(), source});
        // Two minutes, in milliseconds. The wait also fails when the process does not start at
        // all.
        QVERIFY2(office.waitForFinished(120'000), "soffice did not finish");
        QVERIFY2(office.exitCode() == 0, office.readAllStandardError().constData());
    }

private slots:
    void initTestCase()
    {
        m_soffice = QStandardPaths::findExecutable("soffice");
        // A skip in initTestCase() skips the whole class, so without soffice no test reaches
        // convert() with an empty program name.
        if (m_soffice.isEmpty())
            QSKIP(
                "soffice is missing: install libreoffice-calc-nogui to exchange workbooks with LibreOffice");
    }

    void readsAWorkbookLibreOfficeWrote()
    {
        QFile::copy(FIXTURES_FOLDER "/records.csv", m_work.filePath("records.csv"));
        convert(m_work.filePath("records.csv"), "xlsx", {"--infilter=CSV:44,34,76,1"});
        // The Spanish locale decides the texts expected below: 3,5 with a decimal comma, 15/3/2025
        // and Verdadero.
        const ReadResult<WorkbookReader> reader = WorkbookReader::open(
            m_work.filePath("records.xlsx"), {QLocale(QLocale::Spanish, QLocale::Spain), {}});
        QVERIFY2(reader, qPrintable(reader.error));
        QCOMPARE(reader.value->sheetNames(), QStringList{"records"});
        const ReadResult<SheetRecords> records = reader.value->readSheet("records", SheetPart::Records);
        QVERIFY2(records, qPrintable(records.error));
        QCOMPARE(gridText(records.value->table),
                 "|Code|Name|Price|Packed|Flag|Note\n"
                 "1|8412345678905|Ñandú azul|3,5|15/3/2025|Verdadero|<b>not markup</b>\n"
                 "2|8412345678912|Box, 12 units|0,25|1/12/2025|Falso|a note longer than tw\n"
                 "3|12|Say \"hi\"|-1234,5|29/2/2024|Verdadero|");
        // The one cut is the second record's note, which keeps its first 21 characters; the 13
        // digits in the first column fit.
        QCOMPARE(records.value->cuts, (CutCount{0, 1}));
    }

    void libreOfficeReadsOurHeaderRowOnEverySheet_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("line");
        QTest::newRow("fields") << QStringList{"Code", "City", "Precio €"} << "Code,City,Precio €";
        QTest::newRow("no fields") << QStringList() << "Barcode";
    }

    void libreOfficeReadsOurHeaderRowOnEverySheet()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, line);
        // The number of fields names the file, ours3.xlsx and ours0.xlsx, so that the two rows do
        // not read each other's output.
        const QString book = m_work.filePath(QString("ours%1.xlsx").arg(fields.size()));
        const std::optional<QString> error = writeWorkbookFile(book, fields);
        QVERIFY2(!error, qPrintable(error.value_or("")));
        // -1 in the twelfth place writes every sheet, each to a file of its own
        convert(book, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1");
        for (const QString sheet : {"Sheet1", "Sheet2", "Sheet3"}) {
            const QString csv = QFileInfo(book).completeBaseName() + '-' + sheet + ".csv";
            QCOMPARE(QString::fromUtf8(readAll(m_work.filePath(csv))).trimmed(), line);
        }
    }
};

QTEST_GUILESS_MAIN(LibreOfficeExchangeTest)
#include "LibreOfficeExchangeTest.moc"
