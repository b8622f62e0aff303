#pragma once

#include "canvas/PictureFile.h"
#include "common/Color.h"

#include <QHashFunctions>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <array>
#include <variant>

// The elements of a design as plain records. Lengths are twips from the canvas's top left corner.
// Codes, colours and font names are kept as given, also those that cannot be drawn here. A record's
// default values are its kind's template.

enum class ElementKind { Text, Barcode, Image, Shape, Line };

inline constexpr std::array elementKinds{ElementKind::Text, ElementKind::Barcode, ElementKind::Image,
                                         ElementKind::Shape, ElementKind::Line};

struct ElementId {
    ElementKind kind;
    int index;

    bool operator==(const ElementId &) const = default;
};

inline size_t qHash(ElementId id, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(id.kind), id.index);
}

struct ElementFont {
    QString name = "Segoe UI";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const ElementFont &) const = default;
};

struct DesignElement {
    int index = 0; // 1 or more, unique within the kind

    bool operator==(const DesignElement &) const = default;
};

struct BoxElement : DesignElement {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRectF box() const { return {left, top, width, height}; }
    void setBox(const QRectF &box);
    bool operator==(const BoxElement &) const = default;
};

struct TextRecord : BoxElement {
    enum Alignment { Start, End, Centre };
    enum Direction { Up, Down, UpsideDown, Horizontal };

    TextRecord() { setBox({120, 120, 495, 255}); }

    int alignment = End;
    int direction = Horizontal;
    ElementFont font;
    Color foreColor = blackColor;
    QString caption = "label";
    QString excelField;

    bool operator==(const TextRecord &) const = default;
};

// What a change of sheet did to a bar metric, so that the way back can undo the rounding.
struct ScaledMetric {
    int before;
    int after;

    bool operator==(const ScaledMetric &) const = default;
};

struct BarcodeRecord : BoxElement {
    enum Border { NoBorder, SingleDash, DoubleDash, SingleSolid, DoubleSolid };

    BarcodeRecord() { setBox({0, 0, 1875, 1560}); }

    int barcodeType = 6; // a BarcodeType: Code 128
    QString caption = "123456";
    bool messageDisplay = true;
    int barHeight = 60;     // pixels
    int barNarrowWidth = 1; // pixels
    int orientation = 0;    // degrees, clockwise
    int borderStyle = NoBorder;
    int backStyle = 1; // 0 transparent, 1 opaque
    Color backColor = whiteColor;
    Color foreColor = blackColor;
    ElementFont font;
    QString excelField;

    std::optional<ScaledMetric> scaledBarHeight;
    std::optional<ScaledMetric> scaledBarNarrowWidth;

    bool operator==(const BarcodeRecord &) const = default;
};

struct ImageRecord : BoxElement {
    ImageRecord() { setBox({0, 0, 735, 495}); }

    int borderStyle = 1; // 0 none, 1 single line
    bool stretch = true;
    QImage picture;
    PictureSource pictureSource; // the file that the picture was decoded from, as it stood then
    // Until a picture is picked this holds the text that project files carry for "no picture".
    QString picturePath = ";OrigLeft=0;OrigTop=0;OrigWidth=735;OrigHeight=495;";
    QString excelField;

    QSizeF pictureSize() const; // unstretched
    bool operator==(const ImageRecord &) const = default;
};

// The pen of a shape or a line.
struct Stroke {
    enum Style { NoStroke, Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid };

    int borderStyle = Solid;
    int borderWidth = 1; // pixels
    Color borderColor = blackColor;

    bool operator==(const Stroke &) const = default;
};

struct ShapeRecord : BoxElement, Stroke {
    enum Figure { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
    enum Fill { SolidFill, NoFill, Horizontal, Vertical, Upward, Downward, Cross, DiagonalCross };

    ShapeRecord() { setBox({0, 0, 855, 615}); }

    int shape = Rectangle;
    int backStyle = 0; // 0 transparent, 1 opaque
    Color backColor = whiteColor;
    int fillStyle = NoFill;
    Color fillColor = blackColor;

    bool operator==(const ShapeRecord &) const = default;
};

struct LineRecord : DesignElement, Stroke {
    double x1 = 0;
    double y1 = 0;
    double x2 = 240;
    double y2 = 720;
    QString tag = ";OrigX1=0;OrigY1=0;OrigX2=240;OrigY2=720;";

    QLineF line() const { return {x1, y1, x2, y2}; }
    void setLine(const QLineF &line);
    bool operator==(const LineRecord &) const = default;
};

// The alternatives stand in the order of ElementKind.
using Element = std::variant<TextRecord, BarcodeRecord, ImageRecord, ShapeRecord, LineRecord>;

ElementId idOf(const Element &element);

// "Text", "Barcode", "Image", "Shape" or "Line".
QString kindName(ElementKind kind);

// "Text(3)": the element's name, which is also its default spreadsheet field.
QString elementName(ElementId id);

// The place and size of any element but a line.
BoxElement *boxOf(Element &element);

// The element's box, or the rectangle that a line spans.
QRectF boundsOf(const Element &element);

// The font of a text or a barcode.
ElementFont *fontOf(Element &element);

// The spreadsheet field of a text, a barcode or an image.
QString *excelFieldOf(Element &element);
