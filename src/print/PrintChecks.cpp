/*
 * Tests the sheet choice, the record count and then the lengths, and stops at the first refusal.
 */
#include "print/PrintChecks.h"

#include "common/NumberText.h"
#include "common/Rounding.h"
#include "print/SheetDocument.h"
#include "sheet/SheetPanel.h"

std::optional<QString> printRefusal(const PrintRequest &request)
{
    if (request.sheetPanelCovered)
        return sheetNotPickedMessage();
    if (request.rowCount <= 1)
        return "The list is empty";
    // The header row is counted: 10 labels need a row count of at least 11.
    if (request.labelsPerSheet >= request.rowCount)
        return "There are fewer records than the first sheet of barcode labels";
    const QString offSheet = "The values on the label sheet are not within an DIM A4 sheet";
    for (const QString &text : request.lengthTexts) {
        const std::optional<double> length = parseNumber(text);
        // Rounded before the test, so -0.4 passes as 0 and -0.6 is refused.
        if (!length || roundHalfEven(*length) < 0)
            return offSheet;
    }
    if (!labelsOnPaper(request.sheet))
        return offSheet;
    return std::nullopt;
}
