#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands a file or a web address to the desktop's program for it, never through a shell, and hears
// whether the desktop could. Tests put a recording one in its place, so that no test ever starts a
// program by chance.
class DesktopOpener
{
public:
    // Why the desktop did not open what it was handed.
    struct Refusal {
        enum Kind {
            NoProgram, // the desktop has no program for it
            Reported,  // the desktop's opener reports a failure
            NotHanded, // the desktop's opener could not be started
        };
        Kind kind;
        QString detail; // for Reported and NotHanded: what the opener said or why it did not start
    };
    using Refused = std::function<void(const Refusal &)>;

    virtual ~DesktopOpener() = default;

    static DesktopOpener &instance();

    // Null brings the desktop's back.
    static void replace(DesktopOpener *opener);

    // Returns at once. The desktop's program runs on its own and outlives ours. refused is called
    // at most once, when the desktop says that it did not open it: at once where it cannot be handed
    // on, else from the event loop, which may be a moment later; never when it did.
    virtual void open(const QUrl &url, Refused refused) = 0;
    void openFile(const QString &path, Refused refused)
    {
        open(QUrl::fromLocalFile(path), std::move(refused));
    }
};

// The message for a refusal: what names what was handed ("the workbook /…/alpha.xlsx"), byHand how
// to do without the desktop ("open it by hand in your spreadsheet program").
QString handOffMessage(const DesktopOpener::Refusal &refusal, const QString &what, const QString &byHand);
