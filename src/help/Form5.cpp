#include "help/Form5.h"

#include "help/WebDocuments.h"
#include "platform/Look.h"

Form5::Form5(QWidget *parent) : QLabel(parent)
{
    const QString address = webAddresses().startPageAddress.toHtmlEscaped();
    setText(address.isEmpty() ? "No web address is configured for the start page"
                              : QString("<a href=\"%1\">%1</a>").arg(address));
    setOpenExternalLinks(true);
    setWordWrap(true);
    setAlignment(Qt::AlignTop);
    setMargin(10);
    setBackColor(this, whiteColor);
}
