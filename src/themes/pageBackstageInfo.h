#pragma once

#include "themes/PageThemes.h"

#include <QWidget>

class QLabel;
class QToolButton;
class ShapeFrame;

// The backstage page "Label Color": six theme buttons around the preview of the theme last picked.
// A click on the preview leads back to the designer.
class pageBackstageInfo : public QWidget
{
    Q_OBJECT

public:
    explicit pageBackstageInfo(const QString &pictureFolder = defaultPictureFolder(),
                               QWidget *parent = nullptr);

    // The folder pic beside the program, which holds the previews.
    static QString defaultPictureFolder();

    // Shows the theme's preview, hands the theme to the designer and recolours the page. Without its
    // preview the theme is applied all the same.
    void applyPageTheme(const ColorTheme &theme);

    Color lineColor() const { return m_lineColor; }

    QToolButton *const PushButton1; // green
    QToolButton *const PushButton2; // yellow
    QToolButton *const PushButton3; // pink
    QToolButton *const PushButton4; // white
    QToolButton *const PushButton5; // blue
    QToolButton *const PushButton6; // red
    QLabel *const Label1;
    QLabel *const Label2;
    QLabel *const Label3;
    QLabel *const Label4;
    QLabel *const Label5;
    QLabel *const Label6;
    QLabel *const Label7;
    QLabel *const Label8;
    QLabel *const Label9;
    QLabel *const Label10;
    QLabel *const Label11;
    QLabel *const Label12;
    QToolButton *const ImagePreview;
    ShapeFrame *const Shape1; // under the preview
    QLabel *const Label13;
    QLabel *const Label14;
    QLabel *const Label15;
    QLabel *const label16;
    ShapeFrame *const Shape2; // the corners: top left,
    ShapeFrame *const Shape3; // bottom right,
    ShapeFrame *const Shape4; // top right,
    ShapeFrame *const Shape5; // bottom left

signals:
    void themePicked(const ColorTheme &theme);
    void previewClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct PageColors {
        Color back;
        Color panel;
        Color line;
        Color title;
        Color previewFill;
    };

    void layOut();
    void showPreview(const QPixmap &picture);
    void setPageColors(const PageColors &colors);

    QString m_pictureFolder;
    Color m_lineColor = 0;
};
