/*
 * Joins triggered actions and key bindings in execute(), which emits executed() unless the
 * command's action is disabled.
 */
#include "platform/CommandBarManager.h"

#include <QShortcut>
#include <QWidget>

CommandBarManager::CommandBarManager(QWidget *window) : QObject(window) {}

CommandAction *CommandBarManager::addAction(CommandId id, const QString &caption)
{
    auto *added = new CommandAction(caption, this);
    added->setIconText(caption); // keeps the access key on buttons
    connect(added, &QAction::triggered, this, [this, id] { execute(id); });
    return m_actions[id] = added;
}

void CommandBarManager::addKeyBinding(const QKeySequence &keys, CommandId id)
{
    connect(new QShortcut(keys, parent()), &QShortcut::activated, this, [this, id] { execute(id); });
}

void CommandBarManager::execute(CommandId id)
{
    // A shortcut knows nothing of the action's state, hence the check here. An identifier without
    // an action still goes out.
    if (!action(id) || action(id)->isEnabled())
        emit executed(id);
}
