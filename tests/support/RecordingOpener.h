#pragma once

#include "platform/DesktopOpener.h"

#include <QList>

// Stands in for the desktop's programs while it lives: records what was to be opened.
class RecordingOpener : public DesktopOpener
{
public:
    RecordingOpener() { replace(this); }
    ~RecordingOpener() override { replace(nullptr); }

    bool open(const QUrl &url) override
    {
        opened << url;
        return succeeds;
    }

    QList<QUrl> opened;
    bool succeeds = true;
};
