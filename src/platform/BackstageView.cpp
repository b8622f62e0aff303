/*
 * Covers the window with a child widget: a menu column at the left and stacked pages at the right.
 * Commands, tabs and separators join the column in the order they are added, below the back
 * button. A command hides the view and then runs through the CommandBarManager, while a tab
 * switches m_pages by its button id. An event filter on the window keeps the view at full size.
 */
#include "platform/BackstageView.h"

#include "platform/CommandBarManager.h"
#include "platform/Look.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>

BackstageView::BackstageView(QWidget *window, CommandBarManager &commands, const QColor &color)
    : QWidget(window), m_commands(commands), m_items(new QVBoxLayout), m_tabs(new QButtonGroup(this)),
      m_pages(new QStackedWidget)
{
    // An explicit hide keeps the view from appearing along with its window; open() shows it.
    hide();
    setBackColor(this, whiteColor);
    // This and the context menu policy keep mouse input from reaching the window underneath.
    setAttribute(Qt::WA_NoMousePropagation);
    setContextMenuPolicy(Qt::PreventContextMenu);
    window->installEventFilter(this);

    auto *menu = new QFrame;
    menu->setMinimumWidth(170);
    menu->setStyleSheet(
        QString(
            "QFrame { background: %1; }"
            "QFrame#separator { background: %3; margin: 6px 20px; }"
            "QPushButton { color: white; border: none; outline: none; padding: 11px 22px; text-align: left; }"
            "QPushButton:hover, QPushButton:focus { background: %2; }"
            "QPushButton:checked { background: %3; }"
            "QPushButton:disabled { color: %3; }")
            .arg(color.name(), color.darker(130).name(), color.lighter(135).name()));
    auto *menuLayout = new QVBoxLayout(menu);
    menuLayout->setContentsMargins({});
    menuLayout->addLayout(m_items);
    menuLayout->addStretch();
    m_items->setSpacing(0);

    QPushButton *back = addItem({});
    back->setIcon(programIcon("back"));
    back->setIconSize({32, 32});
    back->setAccessibleName("Back");
    // The setFocus() in open() therefore lands on the back button.
    setFocusProxy(back);
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_tabs, &QButtonGroup::idClicked, m_pages, &QStackedWidget::setCurrentIndex);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(menu);
    layout->addWidget(m_pages, 1);
}

QPushButton *BackstageView::addItem(const QString &caption)
{
    auto *item = new QPushButton(caption);
    m_items->addWidget(item);
    return item;
}

void BackstageView::addCommand(CommandId id, const QString &caption)
{
    QPushButton *item = addItem(caption);
    // Looked up once, so the action must be registered before this call for the item to follow its
    // enabled state.
    if (CommandAction *action = m_commands.action(id)) {
        item->setEnabled(action->isEnabled());
        connect(action, &QAction::enabledChanged, item, &QWidget::setEnabled);
    }
    connect(item, &QPushButton::clicked, this, [this, id] {
        // Hidden first, so the view no longer covers the window when the command runs.
        hide();
        m_commands.execute(id);
    });
}

void BackstageView::addTab(const QString &caption, QWidget *page)
{
    QPushButton *item = addItem(caption);
    item->setCheckable(true);
    // The stacked widget shows its first page by itself, so the first tab starts checked to match.
    item->setChecked(m_pages->count() == 0);
    // The page index becomes the button id, which idClicked passes to setCurrentIndex.
    m_tabs->addButton(item, m_pages->addWidget(page));
}

void BackstageView::addSeparator()
{
    auto *line = new QFrame;
    line->setObjectName("separator");
    line->setFixedHeight(13);
    m_items->addWidget(line);
}

void BackstageView::open()
{
    setGeometry(parentWidget()->rect());
    show();
    raise();
    setFocus();
}

bool BackstageView::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The window still has to handle its own resize.
    return false;
}

void BackstageView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        event->ignore();
}

// Keeps the Tab key away from the controls that the view hides.
bool BackstageView::focusNextPrevChild(bool next)
{
    // Children pass Tab up to their parent, so this also runs when a button or a control on a page
    // has the focus.
    QWidget *start = window()->focusWidget();
    if (isHidden() || !start)
        return QWidget::focusNextPrevChild(next);
    QWidget *widget = start;
    // The focus chain is a ring, so the search ends at the starting widget at the latest, which
    // then keeps the focus.
    do {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    } while (widget != start && !(isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
                                  (widget->focusPolicy() & Qt::TabFocus)));
    widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
