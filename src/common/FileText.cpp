#include "common/FileText.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// 0x80 to 0x9F. The five bytes that Windows-1252 leaves free keep their Latin-1 control, so that
// every byte reads as some character and is written back as itself.
constexpr std::array<char16_t, 32> upperControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QByteArray byteOrderMark("\xEF\xBB\xBF");

std::optional<char> windows1252Byte(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    for (size_t position = 0; position < upperControls.size(); ++position) {
        if (upperControls[position] == character)
            return char(0x80 + position);
    }
    return std::nullopt;
}

std::optional<QByteArray> windows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const std::optional<char> byte = windows1252Byte(character.unicode());
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char each : bytes) {
        const auto byte = static_cast<unsigned char>(each);
        text.append(QChar(byte >= 0x80 && byte < 0xA0 ? upperControls[byte - 0x80] : char16_t(byte)));
    }
    return text;
}

// Keeps a leading U+FEFF: the file's own mark, if any, is gone by then.
QStringDecoder utf8Decoder()
{
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

std::optional<QString> fromUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder = utf8Decoder();
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

bool isAscii(const QByteArray &bytes)
{
    return std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

// A 1252 text whose bytes also happen to be valid UTF-8 would be read back as other characters,
// and one whose bytes start as UTF-16 would not be read at all: those go out as UTF-8 too.
QByteArray encodeFileText(const QString &text)
{
    if (const std::optional<QByteArray> bytes = windows1252(text); bytes && !isWideText(*bytes)) {
        if (isAscii(*bytes) || (!bytes->startsWith(byteOrderMark) && !fromUtf8(*bytes)))
            return *bytes;
    }
    return byteOrderMark + text.toUtf8();
}

QString decodeFileText(const QByteArray &bytes)
{
    if (bytes.startsWith(byteOrderMark))
        return utf8Decoder().decode(bytes.mid(byteOrderMark.size()));
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return fromUtf8(bytes).value_or(fromWindows1252(bytes));
}

bool isWideText(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.left(2).contains('\0');
}
