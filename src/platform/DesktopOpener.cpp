#include "platform/DesktopOpener.h"

#include <QDesktopServices>

namespace {

class DesktopServices : public DesktopOpener
{
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

DesktopOpener *replacement = nullptr;

} // namespace

DesktopOpener &DesktopOpener::instance()
{
    static DesktopServices desktop;
    return replacement ? *replacement : desktop;
}

void DesktopOpener::replace(DesktopOpener *opener)
{
    replacement = opener;
}
