/*
 * Builds three labels and, given an X11 display, has one shared timer ask the server four times a
 * second for each label's named indicator.
 */
#include "platform/LockKeyIndicators.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

// Last: its macros clash with names in Qt's headers.
#include <X11/XKBlib.h>

LockKeyIndicators::LockKeyIndicators(QWidget *parent) : QWidget(parent)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    auto *poll = new QTimer(this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 6, 0);
    layout->setSpacing(14);

    for (const auto &[caption, lock] :
         {std::pair("CAP", "Caps Lock"), std::pair("NUM", "Num Lock"), std::pair("SCRL", "Scroll Lock")}) {
        auto *label = new QLabel(caption);
        label->setEnabled(false);
        layout->addWidget(label);
        // Without a display the label stays as it is, and the timer never starts.
        if (!display)
            continue;
        // The name is turned into an atom once, here, and not at every tick.
        connect(poll, &QTimer::timeout, label, [label, display, name = XInternAtom(display, lock, False)] {
            // Stays False when the keyboard has no such indicator, which leaves the label grey.
            Bool on = False;
            XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr);
            label->setEnabled(on);
        });
    }
    if (display)
        poll->start(250);
}
