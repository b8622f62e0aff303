#pragma once

#include <QFile>
#include <QMap>
#include <QTest>

using FixtureRow = QMap<QString, QString>;

// Makes a test's data table from a tab-separated fixture with a header line: one case per line,
// named after its first cell, in the column "row".
inline void addFixtureRows(const QString &fileName)
{
    QTest::addColumn<FixtureRow>("row");
    QFile file(FIXTURES_FOLDER "/" + fileName);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const auto nextLine = [&] { return QString::fromUtf8(file.readLine()).trimmed().split('\t'); };
    const QStringList header = nextLine();
    while (!file.atEnd()) {
        const QStringList cells = nextLine();
        QCOMPARE(cells.size(), header.size());
        FixtureRow row;
        for (qsizetype column = 0; column < header.size(); ++column)
            row[header[column]] = cells[column];
        QTest::newRow(qPrintable(cells.first())) << row;
    }
}

inline void compareRows(const FixtureRow &actual, const FixtureRow &expected)
{
    QCOMPARE(actual.keys(), expected.keys());
    for (const QString &column : expected.keys())
        QCOMPARE(column + " = " + actual[column], column + " = " + expected[column]);
}
