#pragma once

#include <QWidget>

class BackstageView;
class QHBoxLayout;
class QToolButton;

// A ribbon with one tab of button groups and a system button that opens the backstage view.
class RibbonBar : public QWidget
{
    Q_OBJECT

public:
    RibbonBar(const QString &systemCaption, const QString &tabCaption, const QColor &color);

    // One large button for each action. They also make up the ribbon's context menu.
    void addGroup(const QString &caption, const QList<QAction *> &actions, bool separated);

    QToolButton *systemButton() const { return m_systemButton; }
    BackstageView *backstageView() const { return m_backstageView; }
    void setBackstageView(BackstageView *view);

private:
    QToolButton *m_systemButton;
    QHBoxLayout *m_groups;
    BackstageView *m_backstageView = nullptr;
};
