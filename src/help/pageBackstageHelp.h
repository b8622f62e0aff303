#pragma once

#include <QWidget>

class BackstageButton;
class QLabel;
class QPushButton;
class ShapeFrame;

// The backstage page "Help": the program's title and version, the two guides, the contact notes and
// the copyright line, within a ring of the program's icon.
class pageBackstageHelp : public QWidget
{
    Q_OBJECT

public:
    explicit pageBackstageHelp(QWidget *parent = nullptr);

    ShapeFrame *const Shape1; // behind the icon at the top
    QLabel *const Label3;
    QLabel *const lblVersion;
    QPushButton *const PushButton1; // about
    BackstageButton *const btnHelp;
    BackstageButton *const btnGettingStarted;
    BackstageButton *const btnContactUs;
    QLabel *const Label4;
    QLabel *const Label6; // the web site
    ShapeFrame *const Shape3;
    const QList<QLabel *> Image1; // the ring of the program's icon, the first on Shape1

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layOut();
    void placeRing();
    void btnContactUs_Click();
    void PushButton1_Click();

    QRectF m_ring;
};
