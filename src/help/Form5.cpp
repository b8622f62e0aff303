/*
 * Shows the start page's address as one link in a rich-text label and opens that page when the
 * link is clicked.
 */
#include "help/Form5.h"

#include "help/WebDocuments.h"
#include "platform/Look.h"

Form5::Form5(QWidget *parent) : QLabel(parent)
{
    const QString address = webAddresses().startPageAddress;
    // Unescaped, an & or < in the address would be read as markup.
    setText(
        QString("<a href=\"start\">%1</a>").arg(address.isEmpty() ? "Start page" : address.toHtmlEscaped()));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignTop);
    setMargin(10);
    setBackColor(this, whiteColor);
    connect(this, &QLabel::linkActivated, this,
            [] { openWebDocument(webAddresses().startPageAddress, "start page"); });
}
