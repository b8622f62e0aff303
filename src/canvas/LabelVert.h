#pragma once

#include "canvas/ElementView.h"

// A text element on the canvas. Its whole rectangle counts as a hit, also beside the letters.
class LabelVert : public ElementView
{
    Q_OBJECT

public:
    using ElementView::ElementView;

signals:
    void Click(ElementId id);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
