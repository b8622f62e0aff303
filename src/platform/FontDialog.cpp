/*
 * Builds a form for a font with a live sample under it. Each change in a field runs showSample(),
 * which reads the form through value(), the same reading that accept() checks and the caller gets.
 * The colour has no field to be read from: it lives in m_color, which the colour button changes by
 * way of Dialogs.
 */
#include "platform/FontDialog.h"

#include "canvas/TextPainter.h"
#include "common/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr double smallestSize = 1;
constexpr double largestSize = 1000;

} // namespace

FontDialog::FontDialog(const FontValue &value, QWidget *parent)
    : QDialog(parent), m_colorButton(new QPushButton), m_sample(new QLabel("AaBbYyZz 0123")),
      m_color(value.color)
{
    setWindowTitle(Dialogs::programTitle);
    auto *form = new QFormLayout(this);

    const auto addList = [&](const QString &caption, const QStringList &items, const QString &current) {
        auto *list = new QComboBox;
        list->setEditable(true);
        // Text typed and confirmed with Enter stays out of the list.
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems(items);
        // A family or size that is not listed gives index -1, which empties the text. The text is
        // therefore set afterwards, and an unlisted name survives.
        list->setCurrentIndex(list->findText(current));
        list->setEditText(current);
        // Connected only once the list is filled: showSample() reads all the fields, and while the
        // form is being built some of their pointers are not set yet.
        connect(list, &QComboBox::editTextChanged, this, &FontDialog::showSample);
        form->addRow(caption, list);
        return list;
    };
    const auto addSwitch = [&](const QString &caption, bool on) {
        auto *box = new QCheckBox(caption);
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &FontDialog::showSample);
        form->addRow(QString(), box);
        return box;
    };

    QStringList sizes;
    for (int size : QFontDatabase::standardSizes())
        sizes << numberText(size);
    m_family = addList("&Font:", QFontDatabase::families(), value.font.name);
    m_size = addList("&Size:", sizes, numberText(value.font.size));
    m_bold = addSwitch("&Bold", value.font.bold);
    m_italic = addSwitch("&Italic", value.font.italic);
    m_underline = addSwitch("&Underline", value.font.underline);
    m_strikethrough = addSwitch("S&trike-through", value.font.strikethrough);

    form->addRow("Co&lor:", m_colorButton);
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        // A cancelled choice keeps the colour as it was.
        m_color = Dialogs::instance().pickColor(m_color).value_or(m_color);
        showSample();
    });

    m_sample->setFixedSize(340, 70);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);
    setBackColor(m_sample, whiteColor);
    form->addRow(m_sample);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FontDialog::reject);
    form->addRow(buttons);
    // The first sample has to wait until here, when every field exists.
    showSample();
}

FontValue FontDialog::value() const
{
    // A size that is no number reads as 0, which lies below smallestSize, so accept() refuses it.
    return {{m_family->currentText(), parseNumber(m_size->currentText()).value_or(0), m_bold->isChecked(),
             m_italic->isChecked(), m_underline->isChecked(), m_strikethrough->isChecked()},
            m_color};
}

// Both limits are allowed. Outside them the base class is not called, so the dialog stays open
// with the focus on the size.
void FontDialog::accept()
{
    const double size = value().font.size;
    if (size >= smallestSize && size <= largestSize) {
        QDialog::accept();
        return;
    }
    Dialogs::instance().information(outOfRangeMessage(smallestSize, largestSize));
    m_size->setFocus();
}

void FontDialog::showSample()
{
    const FontValue current = value();
    QFont font = twipFont(current.font);
    // Limits the sample alone, whose label has a fixed size: 72 is shown at 36 and an unreadable
    // size, read as 0, at 1, while value() still gives what was typed.
    font.setPointSizeF(std::clamp(current.font.size, smallestSize, 36.0));
    m_sample->setFont(font);
    setColor(m_sample, QPalette::WindowText, toQColor(m_color));
    m_colorButton->setIcon(swatchIcon(m_color));
    // A button takes a single & as the mark of a shortcut letter, so it is doubled to show as
    // itself.
    m_colorButton->setText(colorText(m_color).replace("&", "&&"));
}
