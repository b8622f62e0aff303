#pragma once

#include <QAbstractScrollArea>

#include <array>
#include <functional>

// Pages one under the other on a grey ground, like paper on a desk. It asks its painter for the pages
// in view only, so a long document shows as fast as a short one.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The painter counts in tenths of a millimetre from the page's top left corner.
    using PaintPage = std::function<void(QPainter &painter, int page)>;

    explicit PageView(QWidget *parent = nullptr);

    void setPages(int count, QSize pageSize, PaintPage paint);
    int pageCount() const { return m_count; }

    // From 0: the page in the middle of the view.
    int currentPage() const;
    void showPage(int page);

    // 1 shows the paper at its own size.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // To the next step of zoomSteps.
    void zoomIn();
    void zoomOut();
    // Keeps the whole page in view, also when the view is resized.
    void fitPage();
    bool fitsPage() const { return m_fitsPage; }

    static constexpr double smallestZoom = 0.1;
    static constexpr double largestZoom = 8;
    static constexpr std::array zoomSteps{0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 4.0};

signals:
    void currentPageChanged(int page);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double pixelsPerTenth() const;
    QSize pagePixels() const;
    int pageStride() const { return pagePixels().height() + spacing; }
    QRect pageRect(int page) const;
    void changeZoom(double zoom);
    void layOut();
    void paintPage(QPainter &painter, int page);

    static constexpr int spacing = 16; // pixels around and between pages

    int m_count = 0;
    QSize m_pageSize{2100, 2970};
    PaintPage m_paint;
    double m_zoom = 1;
    bool m_fitsPage = false;
    int m_lastCurrent = -1;
};
