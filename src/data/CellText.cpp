/*
 * Turns what a workbook stores for a cell into the text to show. Number formats, given by id or by
 * code, are classed as date, time, both or plain. Stored numbers get a decimal comma, by a quick
 * copy when the digits can stand as they are and through numberText otherwise. Escaped characters
 * are decoded to UTF-8, and texts can be cut to a number of characters without splitting one.
 */
#include "data/CellText.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits as the number text writes them already: nothing to round, no exponent to show, no zero to drop.
bool isPlainDecimal(std::string_view text)
{
    if (text == "0")
        return true;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == text.npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || !std::all_of(whole.begin(), whole.end(), isDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return false;
    if (point != text.npos && (fraction.empty() || fraction.back() == '0'))
        return false;
    // A leading zero as in "007" needs the slow path, and so do more than 15 digits, which
    // numberText would round.
    if (whole != "0")
        return whole[0] != '0' && whole.size() + fraction.size() <= 15;
    // Zeros after the point are not significant digits. With three of them 0.0001 is still written
    // out, while 0.00001 would get an exponent. The check for an empty fraction sends "-0" to the
    // slow path, which writes "0".
    const size_t zeros = fraction.find_first_not_of('0');
    return !fraction.empty() && zeros < 4 && fraction.size() - zeros <= 15;
}

// What a format code was seen to contain. The letter m is kept apart because it means months or
// minutes depending on the other letters.
struct FormatLetters {
    bool date = false;
    bool time = false;
    bool minutes = false;
    bool elapsed = false;
};

// Skips what shows no part of a date: quoted text, escaped and padding characters, [colours] and
// [$-locales]; only [h], [mm] and [ss] matter, as durations.
size_t skipLiteral(std::string_view code, size_t at, FormatLetters &letters)
{
    // Returns the index of the last character to skip, as the caller's loop steps once more, or
    // `at` itself when there is nothing to skip. An unclosed quote or bracket runs to the end of
    // the code.
    const char c = code[at];
    if (c == '"')
        return std::min(code.find('"', at + 1), code.size());
    if (c == '\\' || c == '_' || c == '*')
        return at + 1;
    if (c == '[') {
        const size_t end = std::min(code.find(']', at), code.size());
        const std::string_view inside = code.substr(at + 1, end - at - 1);
        letters.elapsed |= !inside.empty() && inside.find_first_not_of("hHmMsS") == inside.npos;
        return end;
    }
    return at;
}

FormatLetters lettersOf(std::string_view code)
{
    FormatLetters letters;
    for (size_t at = 0; at < code.size(); ++at) {
        const size_t skipped = skipLiteral(code, at, letters);
        if (skipped != at) {
            at = skipped;
            continue;
        }
        const char c = char(std::tolower(static_cast<unsigned char>(code[at])));
        // The M of the marker must not count as a month or minute: "AM/PM" alone would otherwise
        // pass for a date.
        if (c == 'a' && (code.substr(at, 5) == "AM/PM" || code.substr(at, 5) == "am/pm"))
            at += 4;
        else if (c == 'a' && (code.substr(at, 3) == "A/P" || code.substr(at, 3) == "a/p"))
            at += 2;
        letters.date |= c == 'y' || c == 'd';
        letters.time |= c == 'h' || c == 's';
        letters.minutes |= c == 'm';
    }
    return letters;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The code unit of an escape that starts at `at`, if one does.
std::optional<char16_t> escapeAt(std::string_view text, size_t at)
{
    if (text.size() < at + 7 || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_')
        return std::nullopt;
    unsigned value = 0;
    const char *first = text.data() + at + 2;
    const auto [end, error] = std::from_chars(first, first + 4, value, 16);
    // from_chars also stops early without an error, as after two digits in "_x41zz_", so all four
    // must have been used.
    if (error != std::errc() || end != first + 4)
        return std::nullopt;
    return char16_t(value);
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

} // namespace

CellFormat builtInFormat(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return CellFormat::Date;
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || id == 45 || id == 47)
        return CellFormat::Time;
    return id == 22 ? CellFormat::DateTime : CellFormat::Plain;
}

CellFormat formatOfCode(std::string_view code)
{
    const FormatLetters letters = lettersOf(code);
    // A duration such as [h]:mm is no time of day, so it wins over the other letters.
    if (letters.elapsed)
        return CellFormat::Plain;
    // An m means months unless hours or seconds appear: "mm/yy" is a date, "mm:ss" a time.
    const bool date = letters.date || (letters.minutes && !letters.time);
    if (date && letters.time)
        return CellFormat::DateTime;
    return date ? CellFormat::Date : letters.time ? CellFormat::Time : CellFormat::Plain;
}

void appendNumberText(std::string &out, std::string_view stored)
{
    if (isPlainDecimal(stored)) {
        const size_t start = out.size();
        out.append(stored);
        // Starts at the appended part, so that points already in `out` stay.
        std::replace(out.begin() + qsizetype(start), out.end(), '.', ',');
        return;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away; trailing characters and
    // values out of range are caught before it.
    if (error != std::errc() || end != stored.data() + stored.size() || !std::isfinite(value)) {
        out.append(stored); // not a number after all: kept as the workbook wrote it
        return;
    }
    // Rounding to 15 digits removes binary noise: "21.199999999999999" becomes "21,2".
    out.append(numberText(value).toStdString());
}

void decodeEscapes(std::string &text)
{
    if (text.find("_x") == text.npos)
        return;
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const std::optional<char16_t> unit = escapeAt(text, at);
        if (!unit) {
            decoded += text[at++];
            continue;
        }
        // Decoded characters are not scanned again, so "_x005F_x000D_" gives the literal text
        // "_x000D_": the first escape yields the underscore and the rest is copied.
        at += 7;
        char32_t c = *unit;
        const std::optional<char16_t> low = isHighSurrogate(*unit) ? escapeAt(text, at) : std::nullopt;
        if (low && isLowSurrogate(*low)) {
            // Two escapes form one character beyond U+FFFF: D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = U+1F600.
            c = 0x10000 + ((char32_t(*unit) - 0xD800) << 10) + (*low - 0xDC00);
            at += 7;
        } else if (isHighSurrogate(*unit) || isLowSurrogate(*unit)) {
            // Half a pair has no valid UTF-8 form and becomes the replacement character. An escape
            // after a lone high half is not consumed here but decoded in the next round.
            c = 0xFFFD;
        }
        appendUtf8(decoded, c);
    }
    text = std::move(decoded);
}

// A text of no more bytes than that holds no more characters: most values of a worksheet are such.
std::string_view firstCharacters(std::string_view text, int count)
{
    if (count >= 0 && text.size() <= size_t(count))
        return text;
    size_t at = 0;
    for (int taken = 0; at < text.size(); ++at) {
        // Continuation bytes are not counted, so the cut falls just before the first byte of a
        // character: two characters of "aéb" take three bytes. A negative count never matches and
        // leaves the text whole.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && taken++ == count)
            break;
    }
    return text.substr(0, at);
}
