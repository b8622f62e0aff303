#pragma once

// What the commands may ask of the catalogue panel.
class CataloguePanel
{
public:
    // Projects hold the design at the scale of the default sheet, so only then can one be created,
    // opened or saved.
    virtual bool isDefaultSheetInForce() const = 0;

protected:
    ~CataloguePanel() = default;
};
