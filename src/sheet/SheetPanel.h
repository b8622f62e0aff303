#pragma once

#include "project/Project.h"

// What the rest of the program may ask of the sheet-dimensions panel.
class SheetPanel
{
public:
    // Write a field, or a spinner and then its field, and run the reactions before returning, as a
    // user's edit would.
    virtual void setpanelfield(PanelField field, const QString &text) = 0;
    virtual void setpanelspinner(PanelField field, double value) = 0;

    // Where a margin's spinner stops going up.
    virtual void setSpinnerMaximum(PanelField field, double maximum) = 0;

    // The cover stands for "no sheet picked yet"; shown, it lies over the fields.
    virtual bool isCovered() const = 0;
    virtual void showCover() = 0;
    virtual void uncover() = 0;

    virtual void showFit(bool fits) = 0;

    // The three display labels, and the geometry's labels per sheet.
    virtual void showSheet(const QString &reference, int labelsPerSheet) = 0;

protected:
    ~SheetPanel() = default;
};

// What the user is told while the panel is covered.
inline QString sheetNotPickedMessage()
{
    return ":] :]   Before changing the DIMENSIONS of the MAIN LABEL you MUST FINISH your MAIN DESIGN and "
           "SELECT an available LABEL in the LIST OF LABELS from 01283 to 02420   [: [:";
}
