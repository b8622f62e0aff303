#pragma once

#include <QWidget>

class QLabel;

// The full-screen splash that stands while the sheets are composed: four lines over a picture.
class Form9 : public QWidget
{
    Q_OBJECT

public:
    explicit Form9(QWidget *owner);

    // Maximized on its owner's screen.
    void setVisible(bool visible) override;

    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLabel *const Label4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
