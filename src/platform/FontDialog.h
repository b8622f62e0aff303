#pragma once

#include "platform/PropertyRow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Picks a font and its colour. Unlike the stock dialog it keeps a family that this machine lacks
// and a size with a fraction.
class FontDialog : public QDialog
{
public:
    explicit FontDialog(const FontValue &value, QWidget *parent = nullptr);

    FontValue value() const;
    void accept() override;

private:
    void showSample();

    QComboBox *m_family;
    QComboBox *m_size;
    QCheckBox *m_bold;
    QCheckBox *m_italic;
    QCheckBox *m_underline;
    QCheckBox *m_strikethrough;
    QPushButton *m_colorButton;
    QLabel *m_sample;
    Color m_color;
};
