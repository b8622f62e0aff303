#include "catalogue/SheetWriter.h"

#include "canvas/stretch.h"
#include "catalogue/SheetCatalogue.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "sheet/Form2.h"

namespace {

void writeMargin(Form2 &panel, SheetField *field, SheetRef::Control control, double margin)
{
    if (control == SheetRef::Control::Spinner)
        panel.setpanelspinner(field, margin);
    else
        panel.setpanelfield(field, numberText(margin));
}

// A gap centres the labels; some sheets then insist on their fixed margins again.
void writeGaps(const SheetRef &ref, Form2 &panel, SheetGeometry &sheet)
{
    if (ref.horizontalGap != 0)
        panel.setpanelfield(panel.horizontal, numberText(ref.horizontalGap)); // its reaction does the rest
    panel.setpanelfield(panel.vertical, numberText(ref.irregular.panelVerticalGap.value_or(ref.verticalGap)));
    if (ref.verticalGap != 0) {
        sheet.verticalGap = ref.verticalGap;
        sheet.topMargin = centredMargin(sheet.freeHeight, ref.rows, ref.verticalGap);
    }

    if (ref.afterGaps & SheetRef::PanelLeftMargin)
        writeMargin(panel, panel.Izquierdo, ref.leftMarginControl, ref.leftMargin.value());
    if (ref.afterGaps & SheetRef::GeometryTopMargin)
        sheet.topMargin = ref.topMargin.value();
    if (ref.afterGaps & SheetRef::GeometryLeftMargin)
        sheet.leftMargin = ref.leftMargin.value();
}

} // namespace

// The order matters: every write to the panel runs a reaction that writes the geometry, and the
// last write to a value is the one that stands.
void writeSheet(const SheetRef &ref, Form2 &panel, SheetGeometry &sheet, stretch &canvas)
{
    if (ref.irregular.roundsCorners)
        canvas.setRadio(stretch::roundedCorners);

    panel.setpanelspinner(panel.Filas, ref.rows);
    panel.setpanelspinner(panel.columnas, ref.columns);
    panel.setpanelspinner(panel.Ancho, ref.labelWidth);
    panel.setpanelspinner(panel.Alto, ref.labelHeight);
    panel.setpanelfield(panel.Alto, numberText(ref.labelHeight));
    panel.setpanelfield(panel.Ancho, numberText(ref.irregular.panelWidth.value_or(ref.labelWidth)));
    canvas.setHeight(millimetresToTwips(ref.labelHeight));
    canvas.setWidth(millimetresToTwips(ref.labelWidth));

    panel.setpanelspinner(panel.horizontal, 0);
    panel.setpanelspinner(panel.vertical, 0);

    sheet.setLabelHeight(ref.labelHeight);
    sheet.setLabelWidth(ref.labelWidth);
    const auto writeSide = [&](SheetField *field, SheetRef::Control control, std::optional<double> fixed,
                               double freeLength) {
        const double centred = centredMargin(freeLength);
        field->spinner.maximum = 2 * centred;
        writeMargin(panel, field, control, fixed.value_or(centred));
        return fixed.value_or(centred);
    };
    sheet.topMargin = writeSide(panel.superior, ref.topMarginControl, ref.topMargin, sheet.freeHeight);
    sheet.leftMargin = writeSide(panel.Izquierdo, ref.leftMarginControl, ref.leftMargin, sheet.freeWidth);

    writeGaps(ref, panel, sheet);
}
