#include "platform/BarcodeSymbol.h"

#include <QRegularExpression>

#include <zint.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Indexed by BarcodeType. libzint has no HIBC data in GS1-128 or in Interleaved 2 of 5 and no
// Aztec Mesas; these three take their nearest relative.
constexpr std::array<int, BarcodeTypeCount> symbologies{
    BARCODE_CODE11,   BARCODE_CODABAR,  BARCODE_MSI_PLESSEY, BARCODE_CODE39,   BARCODE_EXCODE39,
    BARCODE_CODE93,   BARCODE_CODE128,  BARCODE_GS1_128,     BARCODE_UPCA,     BARCODE_UPCE,
    BARCODE_EANX,     BARCODE_EANX,     BARCODE_EANX,        BARCODE_EANX,     BARCODE_HIBC_39,
    BARCODE_HIBC_128, BARCODE_HIBC_128, BARCODE_C25INTER,    BARCODE_C25IND,   BARCODE_POSTNET,
    BARCODE_EAN14,    BARCODE_ITF14,    BARCODE_PDF417,      BARCODE_MAXICODE, BARCODE_DATAMATRIX,
    BARCODE_QRCODE,   BARCODE_AZTEC,    BARCODE_MICROPDF417, BARCODE_CODEONE,  BARCODE_DOTCODE};

struct Request {
    int symbology;
    QString data;
    int inputMode = UNICODE_MODE;
    QString text = {}; // in place of libzint's readable text
    QString error = {};
};

// libzint picks the EAN variant by the length of the data, so the data is brought to the length of
// the variant asked for. One digit more is the check digit, which is verified.
void prepareEan(Request &request, int digits)
{
    const QString number = request.data.section('+', 0, 0); // what follows a plus is an add-on
    if (number.size() > digits + 1)
        request.error = QString("Input too long (%1 character maximum)").arg(digits + 1);
    else if (number.size() == digits + 1)
        request.symbology = BARCODE_EANX_CHK;
    else
        request.data.prepend(QString(digits - number.size(), '0'));
}

// The GS1 check digit of a number that lacks it: weights 3 and 1 from the right.
int gs1CheckDigit(QStringView digits)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits[digits.size() - 1 - i].digitValue() * (i % 2 == 0 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

// Application identifiers stand in brackets or parentheses; a bare element string is taken as it is,
// unchecked, but for a lone GTIN, whose check digit is verified like any other.
void prepareGs1(Request &request)
{
    static const QRegularExpression bare(R"(\A\d\d.)");
    static const QRegularExpression gtin(R"(\A01\d{14}\z)");
    if (request.data.startsWith('(')) {
        request.inputMode |= GS1PARENS_MODE;
    } else if (bare.match(request.data).hasMatch()) {
        if (!gtin.match(request.data).hasMatch())
            request.inputMode |= GS1NOCHECK_MODE;
        request.text = request.data;
        request.data.insert(2, ']').prepend('[');
    }
}

// libzint takes 13 digits and adds the check digit; a full number has its check digit verified.
void prepareScc14(Request &request)
{
    static const QRegularExpression digits(R"(\A\d+\z)");
    if (request.data.size() <= 13 || !digits.match(request.data).hasMatch())
        return;
    if (request.data.size() > 14) {
        request.error = "Input too long (14 character maximum)";
        return;
    }
    const int expected = gs1CheckDigit(QStringView(request.data).first(13));
    if (request.data[13].digitValue() != expected)
        request.error =
            QString("Invalid check digit '%1', expecting '%2'").arg(request.data[13]).arg(expected);
    else
        request.data.chop(1);
}

Request prepare(int barcodeType, const QString &data)
{
    static const QRegularExpression startAndStop(R"(\A[A-Da-d].*[A-Da-d]\z)");
    Request request{symbologies[barcodeType], data};
    if (data.isEmpty())
        return request;

    if (barcodeType == Codabar && !startAndStop.match(data).hasMatch())
        request.data = 'A' + data + 'A';
    else if (barcodeType == BarEAN13 || barcodeType == BarJAN13)
        prepareEan(request, 12);
    else if (barcodeType == BarEAN8 || barcodeType == BarJAN8)
        prepareEan(request, 7);
    else if (barcodeType == BarEAN128)
        prepareGs1(request);
    else if (barcodeType == BarSCC14E || barcodeType == BarSCC14I)
        prepareScc14(request);
    return request;
}

BarcodeSymbol::Layout layoutOf(int barcodeType)
{
    if (barcodeType == BarPDF417 || barcodeType == BarMICROPDF417)
        return BarcodeSymbol::Layout::Stacked;
    return barcodeType > BarPDF417 ? BarcodeSymbol::Layout::Matrix : BarcodeSymbol::Layout::Linear;
}

void addHexagon(QPainterPath &path, const zint_vector_hexagon &hexagon)
{
    QPolygonF corners;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = corner * std::numbers::pi / 3;
        corners << QPointF(hexagon.x, hexagon.y) +
                       QPointF(std::sin(angle), std::cos(angle)) * hexagon.diameter / 2;
    }
    path.addPolygon(corners);
    path.closeSubpath();
}

// A disc, or a ring when the circle has a width.
void addCircle(QPainterPath &path, const zint_vector_circle &circle)
{
    const QPointF centre(circle.x, circle.y);
    const double outer = (circle.diameter + circle.width) / 2;
    path.addEllipse(centre, outer, outer);
    if (circle.width > 0) {
        QPainterPath hole;
        hole.addEllipse(centre, outer - circle.width, outer - circle.width);
        path.addPath(hole.toReversed());
    }
}

// One path for all marks, so that smoothing leaves no seam between modules that touch.
QPainterPath marksOf(const zint_vector &vector)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const zint_vector_rect *rect = vector.rectangles; rect; rect = rect->next)
        path.addRect(rect->x, rect->y, rect->width, rect->height);
    for (const zint_vector_hexagon *hexagon = vector.hexagons; hexagon; hexagon = hexagon->next)
        addHexagon(path, *hexagon);
    for (const zint_vector_circle *circle = vector.circles; circle; circle = circle->next)
        addCircle(path, *circle);
    return path;
}

BarcodeSymbol failure(const QString &error)
{
    BarcodeSymbol symbol;
    symbol.error = error;
    return symbol;
}

} // namespace

BarcodeSymbol encodeBarcode(int barcodeType, const QString &data)
{
    if (barcodeType < 0 || barcodeType >= BarcodeTypeCount)
        return failure(QString("Unknown barcode type %1").arg(barcodeType));
    const Request request = prepare(barcodeType, data);
    if (!request.error.isEmpty())
        return failure(request.error);

    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> zint(ZBarcode_Create(), ZBarcode_Delete);
    if (!zint)
        return failure("Out of memory");
    zint->symbology = request.symbology;
    zint->input_mode = request.inputMode;
    zint->output_options |= BARCODE_QUIET_ZONES;
    zint->scale = 0.5; // one unit per module
    zint->show_hrt = 0;
    zint->guard_descent = 0;

    // GS1 data that breaks the rules of its application identifiers, such as a GTIN with a wrong
    // check digit, is only a warning to libzint; a label must not carry it.
    QByteArray bytes = request.data.toUtf8();
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        zint.get(), reinterpret_cast<unsigned char *>(bytes.data()), int(bytes.size()), 0);
    if (result >= ZINT_ERROR || (result == ZINT_WARN_NONCOMPLIANT && request.symbology == BARCODE_GS1_128))
        return failure(QString::fromUtf8(zint->errtxt));

    QString text = request.text;
    if (text.isEmpty())
        text = QString::fromUtf8(reinterpret_cast<const char *>(zint->text));
    return {layoutOf(barcodeType),
            QSizeF(zint->vector->width, zint->vector->height),
            marksOf(*zint->vector),
            text.isEmpty() ? data : text,
            {}};
}
