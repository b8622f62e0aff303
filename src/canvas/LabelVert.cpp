/*
 * Turns a release inside the view into Click; every release then goes on to the parent.
 */
#include "canvas/LabelVert.h"

#include <QMouseEvent>

void LabelVert::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()))
        emit Click(id());
    event->ignore();
}
