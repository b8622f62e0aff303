#pragma once

#include "platform/DesktopOpener.h"

#include <QList>

#include <optional>

// Stands in for the desktop's programs while it lives: records what was to be opened, and refuses
// it when told to.
class RecordingOpener : public DesktopOpener
{
public:
    RecordingOpener() { replace(this); }
    ~RecordingOpener() override { replace(nullptr); }

    void open(const QUrl &url, Refused refused) override
    {
        opened << url;
        if (refusal)
            refused(*refusal);
    }

    QList<QUrl> opened;
    std::optional<Refusal> refusal;
};
