#pragma once

// What the commands may ask of the data panel.
class DataPanel
{
public:
    enum Button { ExcelLoading = 1, New = 2, Open = 4, Save = 8, SaveAs = 16, OpenExcel = 32 };
    static constexpr int workbookButtons = ExcelLoading | OpenExcel;

    // Sums of Buttons, each flag the button's own whether or not its frame is disabled. "Help" is
    // never disabled.
    virtual int enabledButtons() const = 0;
    virtual void setEnabledButtons(int buttons) = 0;

protected:
    ~DataPanel() = default;
};
