#pragma once

#include <QString>

#include <optional>

// Numbers as the program shows and stores them: with a decimal comma, whatever the machine's locale.

// Up to 15 significant digits: "21,2", "-4,44089209850063E-17".
QString numberText(double value);

// Up to 7 significant digits, for canvas lengths and scale factors: "5952,756".
QString singleText(double value);

// A comma or a point is the decimal separator. Anything that is not one finite number gives nothing.
std::optional<double> parseNumber(const QString &text);

// A size as the messages give it, in whole units of 1024: "32 MB", "1 GB". The nearest whole unit,
// a half to the even one, unless a message that weighs a size against another rounds one up and the
// other down, so that the larger always reads as the larger.
enum class SizeRounding { Nearest, Up, Down };
QString sizeText(qint64 bytes, SizeRounding rounding = SizeRounding::Nearest);

// What the user is told when a number entry is refused.
QString notANumberMessage();
QString tooLowMessage(double lowest);
QString outOfRangeMessage(double lowest, double highest);
