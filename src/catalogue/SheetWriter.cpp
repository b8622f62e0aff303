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

// The margin's spinner may go up to the whole free length.
double writeSide(SheetPanel &panel, PanelField field, SheetRef::Control control, std::optional<double> fixed,
                 double freeLength)
{
    const double centred = centredMargin(freeLength);
    panel.setSpinnerMaximum(field, 2 * centred);
    writeMargin(panel, field, control, fixed.value_or(centred));
    return fixed.value_or(centred);
}

// The gaps' reactions centre the labels; the top margin's field then shows the sheet's own margin
// again, and some sheets insist on their fixed left margin too.
void writeGaps(const SheetRef &ref, SheetPanel &panel, double topMargin)
{
    using enum PanelField;
    if (ref.horizontalGap != 0)
        panel.setpanelfield(GapX, numberText(ref.horizontalGap));
    panel.setpanelfield(GapY, numberText(ref.irregular.panelVerticalGap.value_or(ref.verticalGap)));
    writeMargin(panel, TopMargin, ref.topMarginControl, topMargin);
    if (ref.afterGaps & SheetRef::PanelLeftMargin)
        writeMargin(panel, LeftMargin, ref.leftMarginControl, ref.leftMargin.value());
}

} // namespace

// The order matters: every write to the panel runs a reaction, and the last write to a field is the
// one that stands. The geometry that the reactions leave on the way is then replaced by the sheet's.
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

    // The gaps' reactions centre the labels in the sheet's free width, not in the one the panel shows.
    SheetGeometry &sheet = project.sheet();
    sheet.setLabelHeight(ref.labelHeight);
    sheet.setLabelWidth(ref.labelWidth);
    const double top = writeSide(panel, TopMargin, ref.topMarginControl, ref.topMargin, sheet.freeHeight);
    writeSide(panel, LeftMargin, ref.leftMarginControl, ref.leftMargin, sheet.freeWidth);
    writeGaps(ref, panel, top);
    sheet = appliedGeometry(ref);
}
