#pragma once

#include "platform/Dialogs.h"

#include <QPrinter>

// Stands in for the real dialogs while it lives: records the messages and gives the answers set
// here. An answer left empty is a cancel.
class ScriptedDialogs : public Dialogs
{
public:
    ScriptedDialogs() { replace(this); }
    ~ScriptedDialogs() override { replace(nullptr); }

    // The messages since the last call.
    QStringList takeMessages() { return std::exchange(m_messages, {}); }

    void message(Icon, const QString &title, const QString &text) override
    {
        lastTitle = title;
        m_messages << text;
    }
    // Recorded with the messages.
    bool question(const QString &text) override
    {
        m_messages << text;
        return answer;
    }
    std::optional<QString> openFile(const FileRequest &request) override
    {
        lastRequest = request;
        return file;
    }
    std::optional<QString> saveFile(const FileRequest &request) override
    {
        lastRequest = request;
        return file;
    }
    std::optional<Color> pickColor(Color) override { return color; }
    std::optional<FontValue> pickFont(const FontValue &) override { return font; }
    // Prints to the PDF file set here.
    bool setUpPrinter(QPrinter &printer, int pageCount) override
    {
        offeredPages = pageCount;
        if (printFile)
            printer.setOutputFileName(*printFile);
        return printFile.has_value();
    }

    std::optional<QString> file;
    bool answer = true;
    std::optional<Color> color;
    std::optional<FontValue> font;
    std::optional<QString> printFile;
    int offeredPages = 0; // by the last print dialog; 0 while none was shown
    QString lastTitle;
    FileRequest lastRequest;

private:
    QStringList m_messages;
};
