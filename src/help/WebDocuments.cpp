/*
 * Keeps one shared set of web addresses and hands the chosen one to the desktop, with a dialog
 * when there is none or the desktop refuses.
 */
#include "help/WebDocuments.h"

#include "help/WebSettings.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"

#include <QUrl>

WebAddresses &webAddresses()
{
    static WebAddresses addresses{DATASHEET_FOLDER_ADDRESS,  START_PAGE_ADDRESS, USER_GUIDE_ADDRESS,
                                  QUICK_START_GUIDE_ADDRESS, WEBSITE_ADDRESS,    SUPPORT_CONTACT_ADDRESS,
                                  COPYRIGHT_NOTICE,          COPYRIGHT_MESSAGE};
    return addresses;
}

void openWebDocument(const QString &address, const QString &document)
{
    if (address.isEmpty())
        Dialogs::instance().information("No web address is configured for the " + document);
    else
        DesktopOpener::instance().open(QUrl(address), [address](const DesktopOpener::Refusal &refusal) {
            Dialogs::instance().message(
                Dialogs::Icon::Error, Dialogs::programTitle,
                handOffMessage(refusal, "the address " + address, "open it by hand in your web browser"));
        });
}

void openUserGuide()
{
    openWebDocument(webAddresses().userGuideAddress, "user guide");
}

void openDatasheet(const QString &reference)
{
    QString folder = webAddresses().datasheetFolderAddress;
    // The folder may be configured with or without its closing slash.
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    // An empty folder stays empty, so that openWebDocument reports it. Percent-encoding turns a
    // slash in the reference into %2F: "A/B 1" becomes "A%2FB%201.pdf".
    openWebDocument(folder.isEmpty() ? folder : folder + QUrl::toPercentEncoding(reference) + ".pdf",
                    "datasheets");
}
