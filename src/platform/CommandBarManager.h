#pragma once

#include "platform/CommandId.h"

#include <QAction>
#include <QMap>

// A command's caption, icon and enabled flag, which every control that bears its identifier follows.
using CommandAction = QAction;

// The commands of a window. Every button, menu item and key binding ends in one signal.
class CommandBarManager : public QObject
{
    Q_OBJECT

public:
    explicit CommandBarManager(QWidget *window);

    CommandAction *addAction(CommandId id, const QString &caption);
    CommandAction *action(CommandId id) const { return m_actions.value(id); }

    // A text field that has the focus keeps the keys it needs for editing.
    void addKeyBinding(const QKeySequence &keys, CommandId id);

    // Does nothing while the command's action is disabled.
    void execute(CommandId id);

signals:
    void executed(CommandId id);

private:
    QMap<CommandId, CommandAction *> m_actions;
};
