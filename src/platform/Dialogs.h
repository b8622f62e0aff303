#pragma once

#include "platform/PropertyRow.h"

#include <optional>

class QPrinter;

// Every message box and modal dialog of the program. Tests put a scripted service in its place.
class Dialogs
{
public:
    enum class Icon { None, Information, Error };

    struct FileRequest {
        QString title;
        QString folder;
        QString filter;
        bool confirmOverwrite = true; // false for callers that ask themselves
    };

    static constexpr const char *programTitle = "Quorvadine";

    virtual ~Dialogs() = default;

    static Dialogs &instance();

    // Null brings the real dialogs back.
    static void replace(Dialogs *service);

    void information(const QString &text) { message(Icon::Information, programTitle, text); }
    virtual void message(Icon icon, const QString &title, const QString &text) = 0;

    // A question with Yes and No, without an icon; true for Yes.
    virtual bool question(const QString &text) = 0;

    // Each gives nothing when the user cancels.
    virtual std::optional<QString> openFile(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest &request) = 0;
    virtual std::optional<Color> pickColor(Color current) = 0;
    virtual std::optional<FontValue> pickFont(const FontValue &current) = 0;

    // The system's print dialog, for any printer the system knows or a PDF file, and the pages from 1
    // to `pageCount`. False when the user cancels.
    virtual bool setUpPrinter(QPrinter &printer, int pageCount) = 0;
};
