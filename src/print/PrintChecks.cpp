#include "print/PrintChecks.h"

#include "common/NumberText.h"
#include "common/Rounding.h"

std::optional<QString> printRefusal(const PrintRequest &request)
{
    if (request.sheetPanelCovered)
        return sheetNotPickedMessage();
    if (request.rowCount <= 1)
        return "The list is empty";
    if (request.labelsPerSheet >= request.rowCount)
        return "There are fewer records than the first sheet of barcode labels";
    for (const QString &text : request.lengthTexts) {
        const std::optional<double> length = parseNumber(text);
        if (!length || roundHalfEven(*length) < 0)
            return "The values on the label sheet are not within an DIM A4 sheet";
    }
    return std::nullopt;
}

QString sheetNotPickedMessage()
{
    return ":] :]   Before changing the DIMENSIONS of the MAIN LABEL you MUST FINISH your MAIN DESIGN and "
           "SELECT an available LABEL in the LIST OF LABELS from 01283 to 02420   [: [:";
}
