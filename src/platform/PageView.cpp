/*
 * Shows pages of one size in a single column, scaled by the zoom, and lets a callback paint their
 * content. The scroll bars hold the position, and the place of each page is worked out from them
 * whenever it is needed. A change of pages, zoom or view size goes through layOut(), which renews
 * the scroll ranges before a new position is set. Scrolling comes back through scrollContentsBy(),
 * which repaints and reports a change of the current page.
 */
#include "platform/PageView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Page sizes are in tenths of a millimetre, 254 to the inch.
constexpr double tenthsPerInch = 254;
const QColor desk(0x80, 0x80, 0x80);
const QColor shadow(0x50, 0x50, 0x50);

} // namespace

PageView::PageView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // paintEvent() fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageView::setPages(int count, QSize pageSize, PaintPage paint)
{
    m_count = std::max(count, 0);
    m_pageSize = pageSize;
    m_paint = std::move(paint);
    // The ranges come first, as a scroll bar cuts a value to its range.
    layOut();
    showPage(0);
}

double PageView::pixelsPerTenth() const
{
    return m_zoom * logicalDpiY() / tenthsPerInch;
}

QSize PageView::pagePixels() const
{
    // At zoom 1 and 96 dots per inch, a page of 2100 by 2970 becomes 794 by 1123 pixels. At least
    // one pixel remains each way.
    return (QSizeF(m_pageSize) * pixelsPerTenth()).toSize().expandedTo({1, 1});
}

QRect PageView::pageRect(int page) const
{
    const QSize size = pagePixels();
    // Centres a page narrower than the view: 794 pixels in a view of 1000 start at 103, or at
    // spacing if that is more. A wider page starts at spacing and scrolls.
    const int left =
        std::max(spacing, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value();
    return {QPoint(left, spacing + page * pageStride() - verticalScrollBar()->value()), size};
}

int PageView::currentPage() const
{
    // The current page is the one at the middle of the view. Its share begins half a spacing above
    // its top edge.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2 - spacing / 2;
    return std::clamp(middle / pageStride(), 0, std::max(m_count - 1, 0));
}

void PageView::showPage(int page)
{
    // Takes any number: too small a page becomes the first, too large the last, and without pages
    // it is 0. The key handler relies on this.
    verticalScrollBar()->setValue(std::clamp(page, 0, std::max(m_count - 1, 0)) * pageStride());
    viewport()->update();
}

void PageView::setZoom(double zoom)
{
    // Choosing a zoom ends the fitting; fitPage() calls changeZoom() directly so that it stays on.
    m_fitsPage = false;
    changeZoom(zoom);
}

void PageView::zoomIn()
{
    // The small allowance keeps a zoom that rounding left a hair under a step from finding that
    // same step again. Between two steps it takes the next larger one. The steps must ascend.
    const auto step = std::ranges::upper_bound(zoomSteps, m_zoom + 1e-9);
    setZoom(step == zoomSteps.end() ? zoomSteps.back() : *step);
}

void PageView::zoomOut()
{
    const auto step = std::ranges::lower_bound(zoomSteps, m_zoom - 1e-9);
    setZoom(step == zoomSteps.begin() ? zoomSteps.front() : *(step - 1));
}

void PageView::fitPage()
{
    m_fitsPage = true;
    const QSizeF room = QSizeF(viewport()->size()) - QSizeF(2 * spacing, 2 * spacing);
    const QSizeF paper = QSizeF(m_pageSize) * logicalDpiY() / tenthsPerInch;
    // The tighter direction decides. changeZoom() still applies its limits, so in a very small
    // view the page may not fit.
    changeZoom(std::min(room.width() / paper.width(), room.height() / paper.height()));
}

// Keeps the page in the middle of the view where it was.
void PageView::changeZoom(double zoom)
{
    zoom = std::clamp(zoom, smallestZoom, largestZoom);
    const int page = currentPage();
    // Measured with the old stride, hence before m_zoom changes. At a stride of 1000, a position
    // of 2300 on page 2 gives 0.3; at a stride of 1500 it becomes 3450. It is negative when the
    // view begins above the current page.
    const double within =
        double(verticalScrollBar()->value() - page * pageStride()) / std::max(pageStride(), 1);
    m_zoom = zoom;
    layOut();
    verticalScrollBar()->setValue(int((page + within) * pageStride()));
    viewport()->update();
    emit zoomChanged(m_zoom);
}

void PageView::layOut()
{
    const QSize page = pagePixels();
    const int height = spacing + m_count * pageStride();
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * spacing - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    if (m_count == 0 || !m_paint)
        return;
    // Starts at the page that covers the top of the view, or whose gap does, and stops at the
    // first that begins below it.
    int page = std::max(0, (verticalScrollBar()->value() - spacing) / pageStride());
    for (; page < m_count && pageRect(page).top() < viewport()->height(); ++page) {
        if (pageRect(page).bottom() >= 0)
            paintPage(painter, page);
    }
}

void PageView::paintPage(QPainter &painter, int page)
{
    const QRect paper = pageRect(page);
    painter.fillRect(paper.translated(3, 3), shadow);
    painter.fillRect(paper, Qt::white);
    painter.save();
    // The clip is in viewport pixels, so it is set before the painter is moved and scaled. The
    // callback then draws in tenths of a millimetre from the page's top left corner.
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    painter.scale(pixelsPerTenth(), pixelsPerTenth());
    m_paint(painter, page);
    // The next page is placed in viewport pixels again.
    painter.restore();
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Fitting is a lasting state: each resize works out the zoom anew, which also emits
    // zoomChanged.
    if (m_fitsPage)
        fitPage();
    else
        layOut();
}

void PageView::scrollContentsBy(int, int)
{
    viewport()->update();
    // Remembers the last page reported, so that scrolling within one page emits nothing.
    if (const int page = currentPage(); page != m_lastCurrent) {
        m_lastCurrent = page;
        emit currentPageChanged(page);
    }
}

void PageView::wheelEvent(QWheelEvent *event)
{
    // Without Ctrl the wheel scrolls as usual.
    if (!(event->modifiers() & Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    if (event->angleDelta().y() > 0)
        zoomIn();
    else
        zoomOut();
    event->accept();
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        return showPage(0);
    case Qt::Key_End:
        return showPage(m_count - 1);
    case Qt::Key_PageUp:
        return showPage(currentPage() - 1);
    case Qt::Key_PageDown:
        return showPage(currentPage() + 1);
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}
