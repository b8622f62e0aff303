/*
 * Lists the editable properties of each kind of element as bound rows and writes a single edited
 * row back. boundRows picks the rowsOf overload for the record that the element holds. categoryOf
 * keeps only the visible part of those rows, while applyRow builds them afresh on the element to
 * be changed and calls the one that matches by identifier and kind. Identifiers and kinds must
 * therefore agree between the two fills, whereas captions and order may differ.
 */
#include "inspector/ElementRows.h"

#include "common/NumberText.h"
#include "common/Rounding.h"
#include "platform/BarcodeSymbol.h"

#include <QFileInfo>

namespace {

BoundRow excelFieldRow(PropertyItemId id, QString &field)
{
    return textRow("Excel Sheet Field", id, field);
}

BoundRow strokeStyleRow(PropertyItemId id, Stroke &stroke)
{
    return choiceRow("BorderStyle", id, stroke.borderStyle,
                     numberedChoices({"0-Transparent", "1-Solid", "2-Dash", "3-Dot", "4-Dash Dot",
                                      "5-Dash Dot Dot", "6-Inside Solid"}),
                     Shown::Choice);
}

ElementFont inWholePoints(ElementFont font)
{
    font.size = roundHalfEven(font.size);
    return font;
}

ElementFont withoutLines(ElementFont font)
{
    font.underline = font.strikethrough = false;
    return font;
}

BoundRows rowsOf(TextRecord &text, Fill, DesignPictures &)
{
    return boxRows(502, text) +
           BoundRows{
               choiceRow("Alignment", 500, text.alignment, numberedChoices({"0", "1", "2"}), Shown::Code,
                         NoMatch::Unchanged),
               choiceRow("Direction", 509, text.direction,
                         numberedChoices({"0-Up", "1-Down", "2-180", "3-None"}), Shown::Code),
               fontRow(text.font, text.foreColor, inWholePoints),
               textRow("Text", 507, text.caption),
               excelFieldRow(508, text.excelField),
           };
}

BoundRow barcodeTypeRow(int &type, Fill fill)
{
    // clang-format off
    static constexpr std::array<const char *, BarcodeTypeCount> names{
        "Bar11", "Codabar", "BarMSI", "Bar39", "ExtBar39", "Bar93", "Bar128", "BarEAN128", "BarUPCA", "BarUPCE",
        "BarEAN13", "BarEAN8", "BarJAN13", "BarJAN8", "BarHIBCLIC39", "BarHIBCLIC128", "BarHIBEAN128",
        "BarHIBCIN25", "Bar25", "BarPOSTNET", "BarSCC14E", "BarSCC14I", "BarPDF417", "BarMAXICODE",
        "BarDATAMATRIX", "BarQRCODE", "BarAZTECMESAS", "BarMICROPDF417", "BarCODEONE", "BarDOTCODEA"};
    // clang-format on

    Choices choices;
    // names is indexed by code, so it must follow the order of the type constants. The names after
    // BarMICROPDF417 are not made into choices.
    for (int code = 0; code <= BarMICROPDF417; ++code)
        choices.append({code == Codabar ? "CODABAR" : names[code], code});
    // Each choice carries its own code, so the swap changes only the order offered. It finds the
    // two by their codes, which works while position and code still agree.
    choices.swapItemsAt(Bar39, ExtBar39);

    BoundRow bound = choiceRow("BarcodeType", 705, type, choices, Shown::Code);
    // The write-back has its own copy of the choices, so a typed Bar93 still finds its code.
    bound.row.choices.removeOne(QString(names[Bar93])); // understood, but not offered
    // The first fill shows BarCODEONE and BarDOTCODEA as an empty text, and the rebuild names
    // them. The range test also keeps a stray code from reaching past the ends of names.
    const int lastNamed = fill == Fill::First ? BarMICROPDF417 : BarDOTCODEA;
    bound.row.value = QString(type >= 0 && type <= lastNamed ? names[type] : "");
    return bound;
}

BoundRows rowsOf(BarcodeRecord &barcode, Fill fill, DesignPictures &)
{
    // Two captions change with the fill, but their identifiers 707 and 704 do not, so applyRow
    // finds these rows either way. boxRows uses 700 to 703.
    const bool first = fill == Fill::First;
    return boxRows(700, barcode) +
           BoundRows{
               fontRow(barcode.font, barcode.foreColor, withoutLines),
               barcodeTypeRow(barcode.barcodeType, fill),
               textRow("Caption", 706, barcode.caption),
               yesNoRow("MessageDisplay", 710, barcode.messageDisplay),
               wholeNumberRow(first ? "BarHeight" : "barHeight", 707, barcode.barHeight),
               wholeNumberRow(first ? "BarNarrowWidth" : "barNarrowWidth", 704, barcode.barNarrowWidth),
               colorRow("BackColor", 709, barcode.backColor),
               choiceRow("BackStyle", 727, barcode.backStyle, numberedChoices({"0", "1"}), Shown::Code,
                         NoMatch::Unchanged),
               choiceRow("Orientation", 729, barcode.orientation, numberedChoices({"0", "90", "180", "270"}),
                         Shown::Code),
               choiceRow("BorderStyle", 711, barcode.borderStyle,
                         numberedChoices(
                             {"0-None", "1-SDashLine", "2-DDashLine", "3-SSolidLines", "4-DSolidLines"}),
                         Shown::Code),
               excelFieldRow(728, barcode.excelField),
           };
}

void takeSizeOfUnstretchedPicture(ImageRecord &image)
{
    // The top left corner stays where it is. With no picture, or with stretch on, the box is left
    // alone.
    if (!image.stretch && !image.picture.isNull())
        image.setBox({image.box().topLeft(), image.pictureSize()});
}

// The reasons are those that Open's notice gives.
QString pictureRefusal(const QString &path, const PictureFault &fault)
{
    switch (fault.kind) {
    case PictureFault::Missing:
        return "The picture file cannot be found: " + path;
    case PictureFault::TooLarge:
        // A single arg call with all the texts keeps a "%2" inside the path from being taken for a
        // placeholder.
        return QString("The picture is too large: %1 (%2)").arg(path, fault.what);
    case PictureFault::BeyondRoom:
        return QString("The picture goes beyond the %1 that the pictures of a design may take together: %2 (%3)")
            .arg(sizeText(picturesRoom), path, fault.what);
    case PictureFault::Unreadable:
        break;
    }
    return QString("The picture file cannot be read: %1 (%2)").arg(path, fault.what);
}

Verdict loadPicture(ImageRecord &image, const QString &path, DesignPictures &pictures)
{
    // A project finds its pictures again only by an absolute path.
    const QString absolute = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    // An empty path takes the picture away without asking pictures for one.
    std::variant<DecodedPicture, PictureFault> picture =
        absolute.isEmpty() ? DecodedPicture() : pictures.picture(absolute);
    // Nothing of the image has been written yet, so a refusal leaves the old picture, source and
    // path together.
    if (const auto *fault = std::get_if<PictureFault>(&picture))
        return Refusal{pictureRefusal(absolute, *fault)};
    auto &[decoded, source] = std::get<DecodedPicture>(picture);
    image.picture = std::move(decoded);
    image.pictureSource = source;
    image.picturePath = absolute;
    takeSizeOfUnstretchedPicture(image);
    return {};
}

BoundRows rowsOf(ImageRecord &image, Fill fill, DesignPictures &pictures)
{
    const BoundRow picture{
        {"Picture", 809, PropertyRowKind::Picture, image.picture.isNull() ? QString() : image.picturePath},
        [&image, &pictures](const PropertyValue &path) {
            return loadPicture(image, std::get<QString>(path), pictures);
        }};
    const BoundRow stretch{{"Stretch", 810, PropertyRowKind::YesNo, image.stretch},
                           [&image](const PropertyValue &value) -> Verdict {
                               // Turning Stretch off snaps the box to the picture's size; turning
                               // it on keeps the box.
                               image.stretch = std::get<bool>(value);
                               takeSizeOfUnstretchedPicture(image);
                               return {};
                           }};
    const BoundRows box = boxRows(802, image);
    const BoundRows look{choiceRow("BorderStyle", 801, image.borderStyle,
                                   numberedChoices({"1-Fixed Single", "0-None"}), Shown::Choice),
                         picture};
    // The first fill starts with the box rows, the rebuild with BorderStyle and Picture.
    return (fill == Fill::First ? box + look : look + box) +
           BoundRows{stretch, excelFieldRow(808, image.excelField)};
}

BoundRows rowsOf(ShapeRecord &shape, Fill, DesignPictures &)
{
    // Shape shows a bare code, such as "4", where FillStyle shows the whole choice, such as
    // "2-Horizontal Line". boxRows uses 1107 to 1110.
    return boxRows(1107, shape) +
           BoundRows{
               choiceRow("Shape", 1111, shape.shape,
                         numberedChoices({"0-Rectangle", "1-Square", "2-Oval", "3-Circle",
                                          "4-Rounded Rectangle", "5-Rounded Square"}),
                         Shown::Code),
               choiceRow("BackStyle", 1101, shape.backStyle, numberedChoices({"0-Transparent", "1-Opaque"}),
                         Shown::Choice),
               colorRow("BackColor", 1100, shape.backColor),
               strokeStyleRow(1103, shape),
               borderWidthRow(1105, shape.borderWidth),
               colorRow("BorderColor", 1102, shape.borderColor),
               choiceRow("FillStyle", 1104, shape.fillStyle,
                         numberedChoices({"0-Solid", "1-Transparent", "2-Horizontal Line", "3-Vertical Line",
                                          "4-Upward Diagonal", "5-Downward Diagonal", "6-Cross",
                                          "7-Diagonal Cross"}),
                         Shown::Choice),
               colorRow("FillColor", 1106, shape.fillColor),
           };
}

BoundRows rowsOf(LineRecord &line, Fill, DesignPictures &)
{
    // A line has end points in place of a box. They go through positionRow, so negative values are
    // allowed.
    return {
        colorRow("BorderColor", 2100, line.borderColor),
        strokeStyleRow(2102, line),
        borderWidthRow(2103, line.borderWidth),
        positionRow("X1", 2104, line.x1),
        positionRow("X2", 2105, line.x2),
        positionRow("Y1", 2106, line.y1),
        positionRow("Y2", 2107, line.y2),
    };
}

BoundRows boundRows(Element &element, Fill fill, DesignPictures &pictures)
{
    // The rows refer to the record inside element and, for an image, to pictures, so they must be
    // used up before either goes away or element takes another kind.
    return std::visit([&](auto &record) { return rowsOf(record, fill, pictures); }, element);
}

} // namespace

// The element comes as a copy because bound rows need a record that can be written; only their row
// part is kept once the copy is gone.
PropertyCategory categoryOf(Element element, Fill fill)
{
    const ElementId id = idOf(element);
    PropertyCategory category{kindName(id.kind) + " Object",
                              {{.caption = "Name", .value = elementName(id), .readOnly = true}}};
    DesignPictures unused; // rows that are only shown load no picture
    for (const BoundRow &bound : boundRows(element, fill, unused))
        category.rows << bound.row;
    return category;
}

Verdict applyRow(Element &element, const PropertyRow &edited, DesignPictures &pictures)
{
    for (const BoundRow &bound : boundRows(element, Fill::First, pictures)) {
        // The Font row carries noItemId, so the identifier alone is not enough to single it out.
        // Matching the kind also guards the std::get in apply against a value of another type.
        if (bound.row.id == edited.id && bound.row.kind == edited.kind)
            return bound.apply(edited.value);
    }
    // No row matched: the element is unchanged, and the caller sees the same empty verdict as
    // after a write.
    return {};
}
