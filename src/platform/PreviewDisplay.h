#pragma once

#include "platform/PageView.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolBar;

// A print preview of pages it knows nothing about: a page count, the page size and a painter for
// each page. Above the pages, a tool bar moves from page to page, zooms, fits the page into the view,
// and asks for printing and for closing, which the owner does.
class PreviewDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewDisplay(QWidget *parent = nullptr);

    // The size is in tenths of a millimetre, and so is the painter's unit.
    void setPages(int count, QSize pageSize, PageView::PaintPage paint);

    PageView *view() const { return m_view; }
    QToolBar *toolBar() const { return m_toolBar; }

signals:
    void printRequested();
    void closeRequested();

private:
    void addCommand(QAction *action);
    void addNavigation();
    void addZoom();
    void showCurrentPage(int page);
    void showZoom();
    void pickZoom(int choice);

    PageView *const m_view;
    QToolBar *const m_toolBar;
    QSpinBox *m_pageNumber = nullptr;
    QLabel *m_pageTotal = nullptr;
    QComboBox *m_zoom = nullptr;
};
