#pragma once

#include <QString>

// The addresses of the web documents. They are set when the program is built; an empty one is not
// configured.
struct WebAddresses {
    QString datasheetFolderAddress; // ends in "files/"
    QString startPageAddress;
};

WebAddresses &webAddresses();

// Opens a sheet's datasheet in the browser. Whatever the text, it names a file in that one folder.
void openDatasheet(const QString &reference);
