/*
 * Looks up every sheet of catalogue.tsv with SheetCatalogue::find and compares its fields, turned
 * into text, with the fixture row. Absent values and flags become words such as none, centred or
 * panelLeft, so that an absent value differs from a zero. A second test checks that partial or
 * padded references find nothing.
 */
#include "catalogue/SheetCatalogue.h"

#include "common/NumberText.h"
#include "support/FixtureTable.h"

namespace {

QString textOr(std::optional<double> value, const QString &absent)
{
    return value ? numberText(*value) : absent;
}

QString controlText(SheetRef::Control control)
{
    return control == SheetRef::Control::Field ? "field" : "spinner";
}

// Joins the set flags in a fixed order: PanelLeftMargin with GeometryLeftMargin gives
// panelLeft+geometryLeft, and no flag gives none.
QString afterGapsText(int writes)
{
    QStringList names;
    if (writes & SheetRef::PanelLeftMargin)
        names << "panelLeft";
    if (writes & SheetRef::GeometryTopMargin)
        names << "geometryTop";
    if (writes & SheetRef::GeometryLeftMargin)
        names << "geometryLeft";
    return names.isEmpty() ? "none" : names.join('+');
}

} // namespace

class SheetCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsEverySheet_data() { addFixtureRows("catalogue.tsv"); }
    void holdsEverySheet()
    {
        QFETCH(FixtureRow, row);
        const SheetRef *sheet = SheetCatalogue::find(row["reference"]);
        QVERIFY(sheet);
        compareRows({{"reference", sheet->reference},
                     {"listPosition", textOr(sheet->listPosition, "none")},
                     {"dimensionsText", sheet->dimensionsText},
                     {"rows", numberText(sheet->rows)},
                     {"columns", numberText(sheet->columns)},
                     {"labelHeight", numberText(sheet->labelHeight)},
                     {"labelWidth", numberText(sheet->labelWidth)},
                     {"panelWidth", textOr(sheet->irregular.panelWidth, "none")},
                     {"labelsPerSheet", numberText(sheet->labelsPerSheet)},
                     {"topMargin", textOr(sheet->topMargin, "centred")},
                     {"topMarginControl", controlText(sheet->topMarginControl)},
                     {"leftMargin", textOr(sheet->leftMargin, "centred")},
                     {"leftMarginControl", controlText(sheet->leftMarginControl)},
                     {"horizontalGap", numberText(sheet->horizontalGap)},
                     {"verticalGap", numberText(sheet->verticalGap)},
                     {"panelVerticalGap", textOr(sheet->irregular.panelVerticalGap, "none")},
                     {"afterGaps", afterGapsText(sheet->afterGaps)},
                     {"roundsCorners", sheet->irregular.roundsCorners ? "yes" : "no"}},
                    row);
        // Addresses are compared, not contents: find must return the entry inside the catalogue
        // itself. listPosition counts from one, so position 16 is listed()[15], and a sheet
        // without a position must be the default one.
        QCOMPARE(sheet, sheet->listPosition ? &SheetCatalogue::listed()[*sheet->listPosition - 1]
                                            : &SheetCatalogue::defaultSheet());
    }

    void findsOnlyWholeReferences()
    {
        // The text is also the failure message, so a failure tells which reference was found.
        for (const char *text : {"02421", "1290", " 01290", ""})
            QVERIFY2(!SheetCatalogue::find(text), text);
    }
};

QTEST_GUILESS_MAIN(SheetCatalogueTest)
#include "SheetCatalogueTest.moc"
