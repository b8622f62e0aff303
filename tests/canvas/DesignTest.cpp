/*
 * Checks how a design hands out indices for each kind of element, refuses bad ones and finds
 * elements by kind and index after removals and clearing. Each test starts from an empty design of
 * its own; add takes the index from the record, whereas insert chooses one, and both append it to
 * the index list of the kind.
 */
#include "canvas/Design.h"

#include <QTest>

class DesignTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesTheNextIndex_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << QList<int>{} << 1;
        QTest::newRow("second") << QList{1} << 2;
        QTest::newRow("no gap") << QList{1, 2, 3} << 4;
        QTest::newRow("gap at the length") << QList{1, 3} << 2;
        // The choice is not simply the lowest free index, and it depends on the order of the list:
        // 1, 3, 4 gives 5, but the same numbers as 4, 3, 1 give 2.
        QTest::newRow("gap passed over") << QList{1, 3, 4} << 5;
        QTest::newRow("first deleted") << QList{2, 3} << 1;
        QTest::newRow("first reinserted") << QList{2, 1} << 3;
        QTest::newRow("largest first") << QList{3, 1, 2} << 4;
        QTest::newRow("descending") << QList{4, 3, 1} << 2;
    }
    void choosesTheNextIndex()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, index);
        Design design;
        for (int taken : before) {
            ShapeRecord shape;
            shape.index = taken;
            QVERIFY(design.add(shape));
        }
        QCOMPARE(design.insert(ElementKind::Shape)->index, index);
        QCOMPARE(design.state(ElementKind::Shape).indices, before + QList{index});
    }

    void insertionDropsARepeatedEntry()
    {
        Design design;
        design.insert(ElementKind::Text);
        design.insert(ElementKind::Text);
        // Makes the list 1, 2, 2 by hand; the next insertion drops the repeat and adds 3.
        design.state(ElementKind::Text).indices.append(2);
        design.insert(ElementKind::Text);
        QCOMPARE(design.state(ElementKind::Text).indices, QList({1, 2, 3}));
    }

    void findsTheElementsLeftByARemoval()
    {
        Design design;
        for (ElementKind kind :
             {ElementKind::Text, ElementKind::Shape, ElementKind::Text, ElementKind::Shape})
            design.insert(kind);
        // Removal does not renumber: shape 2 keeps its index, and lookups must still find it and
        // text 2.
        design.remove({ElementKind::Shape, 1});
        design.edit({ElementKind::Shape, 2}, [](Element &element) { boxOf(element)->left = 700; });
        QCOMPARE(std::get<ShapeRecord>(*design.find({ElementKind::Shape, 2})).left, 700);
        QCOMPARE(idOf(*design.find({ElementKind::Text, 2})), ElementId({ElementKind::Text, 2}));
        QVERIFY(!design.find({ElementKind::Shape, 1}));

        design.clear();
        QVERIFY(design.elements().empty() && !design.find({ElementKind::Text, 1}));
        QCOMPARE(design.insert(ElementKind::Text)->index, 1);
        QVERIFY(design.find({ElementKind::Text, 1}));
    }

    void refusesATakenOrImpossibleIndex()
    {
        Design design;
        design.insert(ElementKind::Line);
        LineRecord line;
        // Valid indices run from 1 to 32767, and 1 is taken by the inserted line. A refused add
        // must leave the index list untouched.
        for (int index : {0, 1, 32768}) {
            line.index = index;
            QVERIFY(!design.add(line));
        }
        QCOMPARE(design.state(ElementKind::Line).indices, QList{1});
    }
};

QTEST_GUILESS_MAIN(DesignTest)
#include "DesignTest.moc"
