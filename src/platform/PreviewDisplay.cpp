/*
 * Puts a tool bar above a PageView and keeps the two in step. Buttons, page number and zoom list
 * call the view; its currentPageChanged and zoomChanged signals come back to showCurrentPage and
 * showZoom, so the bar also follows scrolling and resizing. The bar counts pages from 1 and zoom
 * in whole percent, the view counts from 0 and takes a factor, and the conversion happens here.
 */
#include "platform/PreviewDisplay.h"

#include "platform/Look.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The index of "Fit page" in the zoom list, so addZoom must add that entry before the steps.
constexpr int fitChoice = 0;

} // namespace

PreviewDisplay::PreviewDisplay(QWidget *parent)
    : QWidget(parent), m_view(new PageView), m_toolBar(new QToolBar)
{
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The calls run in the order of the bar from left to right. This one and addZoom also create
    // the fields that setPages fills.
    addNavigation();
    m_toolBar->addSeparator();
    addZoom();
    m_toolBar->addSeparator();
    addCommand(m_toolBar->addAction(programIcon("printer"), "Print", this, &PreviewDisplay::printRequested));
    addCommand(m_toolBar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), "Close", this,
                                    &PreviewDisplay::closeRequested));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);
    connect(m_view, &PageView::currentPageChanged, this, &PreviewDisplay::showCurrentPage);
    connect(m_view, &PageView::zoomChanged, this, &PreviewDisplay::showZoom);
}

void PreviewDisplay::setPages(int count, QSize pageSize, PageView::PaintPage paint)
{
    // With no pages the range is 1 to 1, as the box needs a valid range, while the total reads "of
    // 0".
    m_pageNumber->setRange(1, std::max(count, 1));
    m_pageTotal->setText(QString(" of %1 ").arg(count));
    m_view->setPages(count, pageSize, std::move(paint));
    // Called outright, so the bar is right even where the view has no change to report.
    showCurrentPage(m_view->currentPage());
    showZoom();
}

// The two commands that end a preview show their names.
void PreviewDisplay::addCommand(QAction *action)
{
    if (auto *button = qobject_cast<QToolButton *>(m_toolBar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void PreviewDisplay::addNavigation()
{
    const auto add = [&](QStyle::StandardPixmap icon, const QString &text, const auto &target) {
        QAction *action = m_toolBar->addAction(style()->standardIcon(icon), text);
        action->setToolTip(text);
        // The target is worked out at the click, from the page then current. "Previous page" on
        // page 0 therefore passes -1 to showPage.
        connect(action, &QAction::triggered, this, [this, target] { m_view->showPage(target(m_view)); });
    };
    add(QStyle::SP_MediaSkipBackward, "First page", [](PageView *) { return 0; });
    add(QStyle::SP_MediaSeekBackward, "Previous page",
        [](PageView *view) { return view->currentPage() - 1; });
    m_pageNumber = new QSpinBox;
    m_pageNumber->setToolTip("Page");
    // Typing 12 reports 12 once it is confirmed, without jumping to page 1 after the first digit.
    m_pageNumber->setKeyboardTracking(false);
    m_toolBar->addWidget(m_pageNumber);
    m_pageTotal = new QLabel;
    m_toolBar->addWidget(m_pageTotal);
    connect(m_pageNumber, &QSpinBox::valueChanged, this,
            [this](int number) { m_view->showPage(number - 1); });
    add(QStyle::SP_MediaSeekForward, "Next page", [](PageView *view) { return view->currentPage() + 1; });
    add(QStyle::SP_MediaSkipForward, "Last page", [](PageView *view) { return view->pageCount() - 1; });
}

void PreviewDisplay::addZoom()
{
    m_toolBar->addAction("Zoom out", m_view, &PageView::zoomOut)->setIconText("−");
    m_zoom = new QComboBox;
    m_zoom->setToolTip("Zoom");
    // It carries no data, so findData cannot match it. The steps carry their percent, 0.25 as 25.
    m_zoom->addItem("Fit page");
    for (double step : PageView::zoomSteps)
        m_zoom->addItem(QString("%1 %").arg(std::lround(step * 100)), int(std::lround(step * 100)));
    m_toolBar->addWidget(m_zoom);
    // Only a choice by the user emits activated, so setCurrentIndex in showZoom does not lead back
    // here.
    connect(m_zoom, &QComboBox::activated, this, &PreviewDisplay::pickZoom);
    m_toolBar->addAction("Zoom in", m_view, &PageView::zoomIn)->setIconText("+");
}

void PreviewDisplay::pickZoom(int choice)
{
    if (choice == fitChoice)
        m_view->fitPage();
    else
        m_view->setZoom(m_zoom->itemData(choice).toInt() / 100.0);
}

void PreviewDisplay::showCurrentPage(int page)
{
    // Without this, setValue would call showPage in answer to the view's own report and interfere
    // with scrolling.
    const QSignalBlocker quiet(m_pageNumber);
    m_pageNumber->setValue(page + 1);
}

// A zoom between the steps shows as a text of its own.
void PreviewDisplay::showZoom()
{
    const int percent = int(std::lround(m_view->zoom() * 100));
    // Must be set in step with the index: a zoom of 0.33 finds no item, the index becomes -1, and
    // the list shows "33 %" from here.
    m_zoom->setPlaceholderText(QString("%1 %").arg(percent));
    m_zoom->setCurrentIndex(m_view->fitsPage() ? fitChoice : int(m_zoom->findData(percent)));
}
