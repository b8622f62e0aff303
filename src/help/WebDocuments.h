#pragma once

#include <QString>

// The addresses of the web documents and the maker's texts. They are set when the program is built;
// an empty one is not configured.
struct WebAddresses {
    QString datasheetFolderAddress; // ends in "files/"
    QString startPageAddress;
    QString userGuideAddress;
    QString quickStartGuideAddress;
    QString websiteAddress; // shown, never opened
    QString supportContactAddress;
    QString copyrightNotice;
    QString copyrightMessage;
};

WebAddresses &webAddresses();

// Opens an address in the browser through the desktop's handler for it. Says so when the document
// has no address configured, or when the desktop says that it could not open it.
void openWebDocument(const QString &address, const QString &document);

// From the Help page and from the data panel.
void openUserGuide();

// Opens a sheet's datasheet in the browser. Whatever the text, it names a file in that one folder.
void openDatasheet(const QString &reference);
