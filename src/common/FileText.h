#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the program's text files. Windows-1252 when every character fits, so that a file
// with plain characters is exactly what other programs of the field read; UTF-8 with a byte-order
// mark otherwise.
QByteArray encodeFileText(const QString &text);

// A byte-order mark or valid UTF-8 with non-ASCII bytes is UTF-8; anything else is Windows-1252.
QString decodeFileText(const QByteArray &bytes);

// Text in UTF-16 or UTF-32, which no file of the program is: it starts with their byte-order mark,
// or with a NUL byte among its first two, as any of their texts of ASCII characters does.
bool isWideText(const QByteArray &bytes);
