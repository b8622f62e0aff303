#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The records of a project file: one a line, every field in double quotes, fields separated by
// commas, lines ended by CR LF. A double quote inside a value is doubled.
QString recordsText(const QList<QStringList> &records);

// One record as read, with the line it starts on (from 1).
struct ReadRecord {
    int line;
    QStringList fields;
};

struct RecordFault {
    int line;
    QString what;
};

struct ReadRecords {
    QList<ReadRecord> records;
    std::optional<RecordFault> fault;
};

// What one file may hold. A value is no longer than a text box holds.
struct RecordLimits {
    qsizetype records = 32767;
    qsizetype fields = 23; // in a record
    qsizetype valueLength = 32767;
};

// Also takes fields without quotes, lines ended by LF alone and line breaks inside quotes. Empty
// lines hold no record. Stops at the first thing beyond a limit.
ReadRecords readRecords(const QString &text, const RecordLimits &limits = {});

// "the file holds more than one record".
QString tooManyRecordsMessage(qsizetype largest);
