#pragma once

#include <QString>

#include <optional>

class QPrinter;
struct SheetDocument;

// Sets a printer up for sheets of pre-cut labels: A4 portrait, the document's name, and the full page,
// so that every position counts from the paper's corner and not from the printer's margins.
void prepareSheetPrinter(QPrinter &printer);

// Prints the pages of the printer's page range, all of them when it has none, as often as its copy
// count asks. The printer is set up for sheets first, whatever a print dialog changed. Gives why when
// nothing could be printed.
std::optional<QString> printSheets(QPrinter &printer, const SheetDocument &document);
