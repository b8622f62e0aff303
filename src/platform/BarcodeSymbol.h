#pragma once

#include <QPainterPath>
#include <QString>

// The symbology codes that a barcode element stores.
enum BarcodeType {
    Bar11,
    Codabar,
    BarMSI,
    Bar39,
    ExtBar39,
    Bar93,
    Bar128,
    BarEAN128,
    BarUPCA,
    BarUPCE,
    BarEAN13,
    BarEAN8,
    BarJAN13,
    BarJAN8,
    BarHIBCLIC39,
    BarHIBCLIC128,
    BarHIBEAN128,
    BarHIBCIN25,
    Bar25,
    BarPOSTNET,
    BarSCC14E,
    BarSCC14I,
    BarPDF417,
    BarMAXICODE,
    BarDATAMATRIX,
    BarQRCODE,
    BarAZTECMESAS,
    BarMICROPDF417,
    BarCODEONE,
    BarDOTCODEA,
    BarcodeTypeCount
};

// An encoded barcode as vector marks, measured in modules.
struct BarcodeSymbol {
    enum class Layout { Linear, Stacked, Matrix };

    Layout layout = Layout::Linear;
    QSizeF size; // with the quiet zones
    QPainterPath marks;
    // The marks of a linear symbol once more, as its bars: rectangles that never touch, which a
    // printer takes far faster than a path.
    QList<QRectF> bars;
    QString text;  // for people to read, with the check digits where the symbology shows them
    QString error; // why there is no symbol; empty when there is one
};

BarcodeSymbol encodeBarcode(int barcodeType, const QString &data);
