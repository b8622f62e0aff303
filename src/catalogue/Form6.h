#pragma once

#include <QWidget>

class CatalogueList;
class Design;
class FlatEdit;
class Form2;
class InspectorGrid;
class QLabel;
class QToolButton;
class SelectionFrame;
struct SheetGeometry;
struct SheetRef;
class stretch;

// The property grid above and the sheet catalogue below.
class Form6 : public QWidget
{
    Q_OBJECT

public:
    // What a change of sheet acts on.
    struct Designer {
        Design &design;
        SheetGeometry &sheet;
        stretch &canvas;
        SelectionFrame &handles;
        Form2 &panel;
    };

    explicit Form6(const Designer &designer, QWidget *parent = nullptr);

    // A click on the reference's row.
    void selectsheet(const QString &reference);

    // The canvas's factors when a sheet was last applied; their reciprocals after the way back.
    const QString &savedScaleWidth() const { return m_savedScaleWidth; }
    const QString &savedScaleHeight() const { return m_savedScaleHeight; }

    QWidget *const Frame1;
    InspectorGrid *const PropertyGrid1;
    QWidget *const Frame2;
    QLabel *const Label1;
    FlatEdit *const UlvoVistaTextBox1; // the reference box
    QToolButton *const PushButton1;    // opens the datasheet
    CatalogueList *const List1;

private:
    void applysheet(const SheetRef &ref);
    void findsheet();
    void opendatasheet();

    Designer m_designer;
    QString m_savedScaleWidth = "0";
    QString m_savedScaleHeight = "0";
};
