/*
 * Drives a running designer with simulated mouse and keys and checks that canvas, handles and
 * inspector agree on the chosen element. The handles and the inspector can point at different
 * elements: a miss drops the handles yet the inspector keeps its rows, and a right click can
 * change the inspector alone. Mouse positions are pixels and element bounds are twips, 15 to a
 * pixel, so expected values are pixel distances times 15. Each test function builds its own
 * designer, and the steps inside one build on each other.
 */
#include "support/RunningDesigner.h"

#include <QSignalSpy>

namespace {

const QRectF box(1500, 750, 1500, 750); // 100, 50 to 200, 100 in pixels
const QPoint middle(150, 75);
const QPoint emptySpot(350, 190);

void addKindRows()
{
    QTest::addColumn<ElementKind>("kind");
    for (ElementKind kind : elementKinds)
        QTest::newRow(qPrintable(kindName(kind))) << kind;
}

} // namespace

class SelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void selectsMovesAndResizes_data() { addKindRows(); }
    void selectsMovesAndResizes()
    {
        QFETCH(ElementKind, kind);
        RunningDesigner app;
        const ElementId id = insertAt(app.design, kind, box);
        const bool line = kind == ElementKind::Line;
        QSignalSpy changes(&app.handles, &SelectionFrame::geometryChanged);

        // A drag of one pixel each way must still count as a click: it attaches the handles, but
        // the bounds stay exactly those of box.
        app.drag(middle, middle + QPoint(1, 1)); // a shaky click
        QVERIFY(app.handles.attached() == id && app.handles.isVisible());
        QCOMPARE(app.rowText("Name"), elementName(id));
        QCOMPARE(boundsOf(*app.design.find(id)), box);

        // 20 and 10 pixels are 300 and 150 twips, so the left edge goes from 1500 to 1800.
        app.drag(middle, middle + QPoint(20, 10));
        QCOMPARE(boundsOf(*app.design.find(id)), box.translated(300, 150));
        QCOMPARE(app.rowText(line ? "X1" : "Left"), "1800");

        // After the move the element ends at pixel 220, 110, and the handle is grabbed 2 pixels
        // outside that corner. The drag of 40 by 20 pixels adds 600 by 300 twips: 2100 wide and
        // 1050 high. A line shows its end point instead of a height, so Y2 is 900 + 1050 = 1950.
        app.drag({222, 112}, {262, 132}); // the bottom right handle
        QCOMPARE(boundsOf(*app.design.find(id)), QRectF(1800, 900, 2100, 1050));
        QCOMPARE(app.rowText(line ? "Y2" : "Height"), line ? "1950" : "1050");
        // One signal for the move and one for the resize; the shaky click must not report a
        // change.
        QCOMPARE(changes.size(), 2);

        app.clickCanvas(emptySpot);
        QVERIFY(!app.handles.attached() && !app.handles.isVisible());
        QCOMPARE(app.rowText("Name"), elementName(id));
    }

    void draggingNeitherFlipsNorLosesAnElement()
    {
        RunningDesigner app;
        insertAt(app.design, ElementKind::Shape, box);
        // The pointer ends far off the label, but the move stops with the element's centre on the
        // label's corner, so a part of it can still be grabbed.
        app.drag(middle, {-200, -60});
        QCOMPARE(recordOf<ShapeRecord>(app.design).box().center(), QPointF(0, 0));
        // The box now reaches from -750, -375 to 750, 375. Pulling its top left handle past the
        // opposite corner leaves that corner in place and stops at 30 twips, 2 pixels, a side: 750
        // - 30 = 720 and 375 - 30 = 345.
        app.drag({-54, -29}, {300, 150}); // the top left handle, beside the label
        QCOMPARE(recordOf<ShapeRecord>(app.design).box(), QRectF(720, 345, 30, 30));
    }

    // All elements of a row share the same box, so only kind and creation order decide which one a
    // click takes. The last one created does not always win: a text beats a later shape, and the
    // first of two barcodes beats the second.
    void overlappingElements_data()
    {
        QTest::addColumn<QList<ElementKind>>("created");
        QTest::addColumn<QString>("selected");
        using enum ElementKind;
        QTest::newRow("barcode before shape") << QList{Barcode, Shape} << "Barcode(1)";
        QTest::newRow("shape before line") << QList{Line, Shape, Line} << "Shape(1)";
        QTest::newRow("the first of a kind") << QList{Barcode, Barcode} << "Barcode(1)";
        QTest::newRow("text inside a frame") << QList{Text, Shape} << "Text(1)";
        QTest::newRow("the upper text") << QList{Text, Text} << "Text(2)";
        QTest::newRow("barcode on a picture") << QList{Image, Barcode} << "Barcode(1)";
        QTest::newRow("picture on a barcode") << QList{Barcode, Image} << "Image(1)";
    }
    void overlappingElements()
    {
        QFETCH(QList<ElementKind>, created);
        RunningDesigner app;
        for (ElementKind kind : created)
            insertAt(app.design, kind, box);
        app.clickCanvas(middle);
        QTEST(app.rowText("Name"), "selected");
        QTEST(elementName(app.handles.attached().value()), "selected");
    }

    void aLineIsHitOnlyNearItself()
    {
        RunningDesigner app;
        insertAt(app.design, ElementKind::Line, box);
        // Inside the line's bounding box, but at x 190 the line itself runs at y 95, 40 pixels
        // lower.
        app.clickCanvas({190, 55});
        QVERIFY(!app.handles.attached());
        app.clickCanvas(middle + QPoint(0, 2));
        QVERIFY(app.handles.attached() == line1);
    }

    void aMissChangesNoSelection()
    {
        RunningDesigner app;
        insertAt(app.design, ElementKind::Shape, box);
        app.design.insert(ElementKind::Shape);
        app.clickCanvas(middle);
        app.clickCanvas(emptySpot);
        QCOMPARE(app.design.state(ElementKind::Shape).selectedIndex, 1);
        // The edit shows which element the inspector still writes to: the first shape, though the
        // second was inserted later.
        app.grid.edit("Top", QString("30"));
        QCOMPARE(recordOf<ShapeRecord>(app.design, 1).top, 30);
        QCOMPARE(recordOf<ShapeRecord>(app.design, 2).top, 0);
    }

    void rightButtonMarksButLeavesTheHandles()
    {
        RunningDesigner app;
        insertAt(app.design, ElementKind::Shape, box);
        insertAt(app.design, ElementKind::Image, {4500, 300, 600, 600});
        insertAt(app.design, ElementKind::Text, {300, 300, 600, 600});
        app.clickCanvas(middle);

        app.clickCanvas({30, 50}, Qt::RightButton);
        QVERIFY(app.design.state(ElementKind::Text).isSelected);
        QCOMPARE(app.rowText("Name"), "Shape(1)");
        // The handles still belong to the shape: 10 pixels on its corner handle make the width
        // 1500 + 150 = 1650.
        app.drag({202, 102}, {212, 112});
        QCOMPARE(app.rowText("Width"), "1650");

        app.clickCanvas({320, 40}, Qt::RightButton);
        QCOMPARE(app.rowText("Name"), "Image(1)");
        app.press(Qt::Key_Delete); // the element that the inspector shows goes, not the one with the handles
        QVERIFY(app.design.find(shape1) && !app.design.find(image1) && app.design.find(text1));
        QVERIFY(!app.handles.attached() && app.grid.category().rows.isEmpty());
    }

    void deletesTheElementWithTheHandles_data() { addKindRows(); }
    void deletesTheElementWithTheHandles()
    {
        QFETCH(ElementKind, kind);
        RunningDesigner app;
        app.design.insert(kind);
        // Taken before the element in box exists, so that the same picture after the deletion
        // proves that nothing of it stays drawn.
        const QImage without = app.canvas.grab(QRect(130, 0, 200, 200)).toImage();
        insertAt(app.design, kind, box);
        app.design.insert(kind);
        std::vector<Element> others = app.design.elements();
        // The second in creation order is the one in box, and the only one that the key may
        // remove.
        others.erase(others.begin() + 1);

        app.clickCanvas(middle);
        app.press(Qt::Key_Delete);
        QVERIFY(app.design.elements() == others);
        QCOMPARE(app.design.state(kind).indices, QList({1, 3}));
        QVERIFY(!app.handles.isVisible() && app.grid.category().rows.isEmpty());
        QCOMPARE(app.canvas.grab(QRect(130, 0, 200, 200)).toImage(), without);

        // The freed number 2 is given out again, but at the end of the list: indices keep creation
        // order, not numeric order.
        app.design.insert(kind);
        QCOMPARE(app.design.state(kind).indices, QList({1, 3, 2}));
    }

    // Each press meets a different reason not to delete. The count is taken once at the end: the
    // shape and the element that textma() adds make 2, so a deletion by any press would show.
    void deleteKeyIsOtherwiseHarmless()
    {
        RunningDesigner app;
        insertAt(app.design, ElementKind::Shape, box);

        app.clickCanvas(middle);
        app.catalogue.UlvoVistaTextBox1->setFocus();
        app.press(Qt::Key_Delete);

        app.clickCanvas(middle);
        app.clickCanvas(emptySpot);
        app.press(Qt::Key_Delete);

        app.clickCanvas(middle);
        app.window.textma(); // now the selected element, without handles
        app.press(Qt::Key_Delete);

        app.clickCanvas(middle);
        app.handles.deleteEnabled = false;
        app.press(Qt::Key_Delete);

        app.handles.deleteEnabled = true;
        // The element still exists but its kind no longer lists its number; the key must leave it
        // alone in that state too.
        app.design.state(ElementKind::Shape).indices.clear();
        app.press(Qt::Key_Delete);
        QCOMPARE(app.design.elements().size(), 2);
    }
};

QTEST_MAIN(SelectionTest)
#include "SelectionTest.moc"
