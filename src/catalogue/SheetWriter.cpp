#include "catalogue/SheetWriter.h"

#include "catalogue/SheetCatalogue.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "sheet/SheetPanel.h"

namespace {

void writeMargin(SheetPanel &panel, PanelField field, SheetRef::Control control, double margin)
{
    if (control == SheetRef::Control::Spinner)
        panel.setpanelspinner(field, margin);
    else
        panel.setpanelfield(field, numberText(margin));
}

// A gap centres the labels; some sheets then insist on their fixed margins again.
void writeGaps(const SheetRef &ref, SheetPanel &panel, SheetGeometry &sheet)
{
    using enum PanelField;
    if (ref.horizontalGap != 0)
        panel.setpanelfield(GapX, numberText(ref.horizontalGap)); // its reaction does the rest
    panel.setpanelfield(GapY, numberText(ref.irregular.panelVerticalGap.value_or(ref.verticalGap)));
    if (ref.verticalGap != 0) {
        sheet.verticalGap = ref.verticalGap;
        sheet.topMargin = centredMargin(sheet.freeHeight, ref.rows, ref.verticalGap);
    }

    if (ref.afterGaps & SheetRef::PanelLeftMargin)
        writeMargin(panel, LeftMargin, ref.leftMarginControl, ref.leftMargin.value());
    if (ref.afterGaps & SheetRef::GeometryTopMargin)
        sheet.topMargin = ref.topMargin.value();
    if (ref.afterGaps & SheetRef::GeometryLeftMargin)
        sheet.leftMargin = ref.leftMargin.value();
}

} // namespace

// The order matters: every write to the panel runs a reaction that writes the geometry, and the
// last write to a value is the one that stands.
void writeSheet(const SheetRef &ref, SheetPanel &panel, Project &project)
{
    using enum PanelField;
    if (ref.irregular.roundsCorners)
        project.setRadio(CanvasLook::roundedCorners);

    panel.setpanelspinner(Rows, ref.rows);
    panel.setpanelspinner(Columns, ref.columns);
    panel.setpanelspinner(LabelWidth, ref.labelWidth);
    panel.setpanelspinner(LabelHeight, ref.labelHeight);
    panel.setpanelfield(LabelHeight, numberText(ref.labelHeight));
    panel.setpanelfield(LabelWidth, numberText(ref.irregular.panelWidth.value_or(ref.labelWidth)));
    project.setCanvasSize({millimetresToTwips(ref.labelWidth), millimetresToTwips(ref.labelHeight)});

    panel.setpanelspinner(GapX, 0);
    panel.setpanelspinner(GapY, 0);

    SheetGeometry &sheet = project.sheet();
    sheet.setLabelHeight(ref.labelHeight);
    sheet.setLabelWidth(ref.labelWidth);
    const auto writeSide = [&](PanelField field, SheetRef::Control control, std::optional<double> fixed,
                               double freeLength) {
        const double centred = centredMargin(freeLength);
        panel.setSpinnerMaximum(field, 2 * centred);
        writeMargin(panel, field, control, fixed.value_or(centred));
        return fixed.value_or(centred);
    };
    sheet.topMargin = writeSide(TopMargin, ref.topMarginControl, ref.topMargin, sheet.freeHeight);
    sheet.leftMargin = writeSide(LeftMargin, ref.leftMarginControl, ref.leftMargin, sheet.freeWidth);

    writeGaps(ref, panel, sheet);
}
