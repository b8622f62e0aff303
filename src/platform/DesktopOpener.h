#pragma once

#include <QUrl>

// Hands a file or a web address to the desktop's program for it, never through a shell. Tests put
// a recording one in its place, so that no test ever starts a program.
class DesktopOpener
{
public:
    virtual ~DesktopOpener() = default;

    static DesktopOpener &instance();

    // Null brings the desktop's back.
    static void replace(DesktopOpener *opener);

    // False when no program could be started for it.
    virtual bool open(const QUrl &url) = 0;
    bool openFile(const QString &path) { return open(QUrl::fromLocalFile(path)); }
};
