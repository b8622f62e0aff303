#pragma once

#include "platform/CommandId.h"

#include <QWidget>

class CommandBarManager;
class QButtonGroup;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The page that covers a window's client area: commands and tabs at the left, the page of the
// selected tab at the right. A tab only shows its page; it is no command.
class BackstageView : public QWidget
{
    Q_OBJECT

public:
    BackstageView(QWidget *window, CommandBarManager &commands, const QColor &color);

    void addCommand(CommandId id, const QString &caption);
    void addTab(const QString &caption, QWidget *page);
    void addSeparator();

    // The arrow, Escape and every command close it again.
    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPushButton *addItem(const QString &caption);

    CommandBarManager &m_commands;
    QVBoxLayout *m_items;
    QButtonGroup *m_tabs;
    QStackedWidget *m_pages;
};
