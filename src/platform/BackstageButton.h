#pragma once

#include <QAbstractButton>

class QLabel;

// A button of a backstage page: a picture of 64 x 64 pixels, a title and below it, wrapped and in
// grey, a description.
class BackstageButton : public QAbstractButton
{
public:
    BackstageButton(const QIcon &icon, const QString &title, const QString &description,
                    QWidget *parent = nullptr);

    QString title() const;
    QString description() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_description;
};
