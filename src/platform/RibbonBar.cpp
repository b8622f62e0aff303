/*
 * Lays out a coloured strip, with the system button and one tab, above a page of button groups.
 * Each addGroup call appends a group at the right of the earlier ones and also hands its actions
 * to the ribbon, whose context menu is built from them. The system button does nothing until
 * setBackstageView connects it.
 */
#include "platform/RibbonBar.h"

#include "platform/BackstageView.h"
#include "platform/Look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>

namespace {

constexpr Color pageColor = 0xF3F3F3;

// A plain frame draws its line in the WindowText colour, so that palette role sets the grey. The
// line has no parent until a layout takes it in.
QFrame *separator()
{
    auto *line = new QFrame;
    line->setFrameStyle(QFrame::VLine | QFrame::Plain);
    setColor(line, QPalette::WindowText, QColor(210, 210, 210));
    return line;
}

} // namespace

RibbonBar::RibbonBar(const QString &systemCaption, const QString &tabCaption, const QColor &color)
    : m_systemButton(new QToolButton), m_groups(new QHBoxLayout)
{
    setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *strip = new QFrame;
    // %1 is the ribbon's colour, used for the strip and for the tab's text; %2 is a darker shade
    // for hover and focus; %3 is the page's colour, which makes the tab look joined to the page.
    strip->setStyleSheet(QString("QFrame { background: %1; }"
                                 "QToolButton { color: white; border: none; padding: 6px 16px; }"
                                 "QToolButton:hover, QToolButton:focus { background: %2; }"
                                 "QTabBar::tab { color: %1; background: %3; padding: 7px 18px; }")
                             .arg(color.name(), color.darker(130).name(), toQColor(pageColor).name()));
    m_systemButton->setText(systemCaption);
    auto *tabs = new QTabBar;
    tabs->setDrawBase(false);
    tabs->setExpanding(false);
    tabs->setFocusPolicy(Qt::NoFocus);
    tabs->addTab(tabCaption);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 4, 0, 0);
    stripLayout->setSpacing(0);
    stripLayout->addWidget(m_systemButton);
    // Aligned to the bottom so that the tab touches the page below it.
    stripLayout->addWidget(tabs, 0, Qt::AlignBottom);
    stripLayout->addStretch();

    auto *page = new QWidget;
    setBackColor(page, pageColor);
    auto *pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(6, 4, 6, 3);
    pageLayout->addLayout(m_groups);
    // Comes after m_groups and takes up the spare width, so groups added later stay packed at the
    // left.
    pageLayout->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(page);
}

void RibbonBar::addGroup(const QString &caption, const QList<QAction *> &actions, bool separated)
{
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    for (QAction *action : actions) {
        // Lines stand between buttons only: three actions give button, line, button, line, button.
        if (separated && buttons->count() > 0)
            buttons->addWidget(separator());
        auto *button = new QToolButton;
        // The button takes text, icon and enabled state from the action and follows its later
        // changes.
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize({32, 32});
        button->setMinimumWidth(60);
        button->setAutoRaise(true);
        buttons->addWidget(button);
    }
    addActions(actions);

    // A label without a buddy would show the mnemonic mark, so "&File" becomes "File".
    auto *title = new QLabel(QString(caption).remove('&'));
    title->setAlignment(Qt::AlignCenter);
    setColor(title, QPalette::WindowText, QColor(100, 100, 100));

    auto *group = new QVBoxLayout;
    group->setSpacing(1);
    group->addLayout(buttons);
    group->addWidget(title);
    m_groups->addLayout(group);
    // Each group ends with a line, the last one included.
    m_groups->addWidget(separator());
}

void RibbonBar::setBackstageView(BackstageView *view)
{
    m_backstageView = view;
    connect(m_systemButton, &QToolButton::clicked, view, &BackstageView::open);
}
