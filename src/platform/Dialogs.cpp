/*
 * Puts up the program's message boxes and pickers with Qt's dialogs and turns a cancelled choice
 * into an empty optional. Callers go through instance(), which prefers the service set by
 * replace() and otherwise gives one desktop object. The desktop dialogs block in a nested event
 * loop until the user answers, so other events run meanwhile. Each takes as its parent whatever
 * window is active at the moment of the call.
 */
#include "platform/Dialogs.h"

#include "platform/FontDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

class DesktopDialogs : public Dialogs
{
public:
    void message(Icon icon, const QString &title, const QString &text) override
    {
        const QMessageBox::Icon picture = icon == Icon::Information ? QMessageBox::Information
                                          : icon == Icon::Error     ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
        QMessageBox box(picture, title, text, QMessageBox::Ok, QApplication::activeWindow());
        // Qt would otherwise guess the format and render a text that looks like HTML as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    bool question(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, programTitle, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        // Enter then answers No. Any result but Yes counts as no.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    std::optional<QString> openFile(const FileRequest &request) override
    {
        return picked(QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title,
                                                   request.folder, request.filter));
    }

    std::optional<QString> saveFile(const FileRequest &request) override
    {
        const QFileDialog::Options options =
            request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
        // The null fills the place of the selected filter, which nobody here asks for, to reach
        // the options behind it.
        return picked(QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title,
                                                   request.folder, request.filter, nullptr, options));
    }

    std::optional<Color> pickColor(Color current) override
    {
        const QColor color =
            QColorDialog::getColor(toQColor(current), QApplication::activeWindow(), programTitle);
        // Qt gives an invalid colour when the user cancels.
        return color.isValid() ? std::optional(fromQColor(color)) : std::nullopt;
    }

    std::optional<FontValue> pickFont(const FontValue &current) override
    {
        FontDialog dialog(current, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted ? std::optional(dialog.value()) : std::nullopt;
    }

    bool setUpPrinter(QPrinter &printer, int pageCount) override
    {
        // Works on the caller's printer itself: an accepted dialog leaves the user's choices in
        // it.
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setMinMax(1, pageCount);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // Qt's file dialogs return an empty path on cancel, so an empty path never reaches a caller as
    // a choice.
    static std::optional<QString> picked(const QString &path)
    {
        return path.isEmpty() ? std::nullopt : std::optional(path);
    }
};

// Not owned: nothing here deletes it, so it must stay alive until another service or null takes
// its place.
Dialogs *replacement = nullptr;

} // namespace

Dialogs &Dialogs::instance()
{
    static DesktopDialogs desktop;
    return replacement ? *replacement : desktop;
}

void Dialogs::replace(Dialogs *service)
{
    replacement = service;
}
