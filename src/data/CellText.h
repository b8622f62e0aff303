#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The most characters a worksheet cell holds: a header or a shared string keeps no more.
inline constexpr int cellCharacterLimit = 32767;
// The most bytes that one character of a cell takes as a part writes it: a character beyond the
// 16-bit range written as two _xHHHH_ escapes.
inline constexpr size_t escapedCharacterBytes = 14;

// How a number format shows a cell's number: as it stands, or as a date, a time or both.
enum class CellFormat : std::uint8_t { Plain, Date, Time, DateTime };

// The formats that a workbook may use by number without defining them.
CellFormat builtInFormat(int id);
// A format code such as "dd/mm/yyyy" or "#,##0.00"; quoted texts, escapes and [colours] show no date.
// Elapsed times such as "[h]:mm" are durations, shown as numbers.
CellFormat formatOfCode(std::string_view code);

// A number as a cell stores it ("3.5", "8.412345678905E12") written as the program writes numbers:
// decimal comma, up to 15 significant digits, no group separator, no exponent below 1E15.
void appendNumberText(std::string &out, std::string_view stored);

// Decodes the _xHHHH_ escapes with which a workbook writes characters that XML cannot carry.
void decodeEscapes(std::string &text);

// The first characters of a UTF-8 text, at most count of them.
std::string_view firstCharacters(std::string_view text, int count);
