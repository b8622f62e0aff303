/*
 * Writes a truth value as one of the two fixed words and reads it back. Reading ignores case and
 * surrounding blanks, also takes the English words and -1 or 0, and gives nothing for other text.
 */
#include "common/TruthText.h"

QString truthText(bool value)
{
    const std::string_view word = value ? trueText : falseText;
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

std::optional<bool> parseTruth(const QString &text)
{
    const QString word = text.trimmed();
    for (const QString &yes : {truthText(true), QString("True"), QString("-1")}) {
        if (word.compare(yes, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const QString &no : {truthText(false), QString("False"), QString("0")}) {
        if (word.compare(no, Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}
