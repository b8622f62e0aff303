#include "help/WebDocuments.h"

#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QUrl>

WebAddresses &webAddresses()
{
    static WebAddresses addresses{DATASHEET_FOLDER_ADDRESS, START_PAGE_ADDRESS};
    return addresses;
}

void openDatasheet(const QString &reference)
{
    QString folder = webAddresses().datasheetFolderAddress;
    if (folder.isEmpty()) {
        Dialogs::instance().information("No web address is configured for the datasheets");
        return;
    }
    if (!folder.endsWith('/'))
        folder += '/';
    QDesktopServices::openUrl(QUrl(folder + QUrl::toPercentEncoding(reference) + ".pdf"));
}
