#pragma once

#include <QString>

#include <optional>
#include <string_view>

// Yes and no as the program writes them, in project files and in the grid.
inline constexpr std::string_view trueText = "Verdadero";
inline constexpr std::string_view falseText = "Falso";

QString truthText(bool value);

// "Verdadero", "True" or "-1" for yes, "Falso", "False" or "0" for no, in any case.
std::optional<bool> parseTruth(const QString &text);
