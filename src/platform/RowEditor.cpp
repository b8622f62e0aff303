/*
 * Provides the cells in which property values are edited, one editor class for each sort of value.
 * RowEditor::create picks the class, showValue puts a value in, and entered reports what the user
 * chose or typed. Typed, picked and clicked values all leave through that signal. Colour, font and
 * picture cells build on TextEditor, which remembers the last value shown so that it can be
 * restored. A value must hold the type its editor expects, or std::get throws.
 */
#include "platform/RowEditor.h"

#include "common/NumberText.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

// A value that is typed: Enter or leaving the cell confirms it, Escape takes it back.
class TextEditor : public RowEditor
{
public:
    explicit TextEditor(bool readOnly = false)
    {
        m_edit->setFrame(false);
        m_edit->setReadOnly(readOnly);
        layout()->addWidget(m_edit);
        // Sent on Enter and again when the focus leaves, so finishTyping has to tolerate repeated
        // calls.
        connect(m_edit, &QLineEdit::editingFinished, this, &TextEditor::finishTyping);
    }

    void showValue(const PropertyValue &value) override
    {
        // Kept for revert and for the dialogs. It changes here only, so a value just entered does
        // not count as shown until showValue is called with it.
        m_value = value;
        // setText also clears the modified flag, so a value set by the program is not reported as
        // typed.
        m_edit->setText(textOf(value));
        // A text longer than the cell shows its beginning, not its end.
        m_edit->setCursorPosition(0);
    }

    void finishTyping() override
    {
        if (!m_edit->isModified())
            return;
        // Cleared before enterText, which may open a message box: the box takes the focus,
        // editingFinished can fire again, and the same text would be entered twice.
        m_edit->setModified(false);
        enterText(m_edit->text());
    }

protected:
    virtual QString textOf(const PropertyValue &value) const { return std::get<QString>(value); }
    virtual void enterText(const QString &text) { emit entered(text); }

    template <class Value>
    const Value &shown() const
    {
        return std::get<Value>(m_value);
    }

    // showValue is virtual, so in a colour cell this restores the swatch as well as the text.
    void revert() { showValue(m_value); }

    // `pick` runs a dialog and gives an optional value.
    template <class Pick>
    QToolButton *addDialogButton(Pick pick)
    {
        auto *button = new QToolButton;
        button->setText("...");
        // Lets a click take the focus from the line, so text still being typed is finished before
        // the dialog opens.
        button->setFocusPolicy(Qt::StrongFocus);
        layout()->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, pick] {
            if (const auto picked = pick())
                emit entered(*picked);
        });
        return button;
    }

    // The line edit passes on keys it has no use for, Escape among them. Escape stops here; the
    // rest are ignored so that they reach the parent.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            revert();
        else
            event->ignore();
    }

private:
    QLineEdit *const m_edit = new QLineEdit;
    PropertyValue m_value;
};

class ColorEditor : public TextEditor
{
public:
    ColorEditor()
        : m_button(addDialogButton([this] { return Dialogs::instance().pickColor(shown<Color>()); }))
    {
    }

    void showValue(const PropertyValue &value) override
    {
        // The base stores the value first, since shown reads it on the next line.
        TextEditor::showValue(value);
        m_button->setIcon(swatchIcon(shown<Color>()));
    }

private:
    QString textOf(const PropertyValue &value) const override { return colorText(std::get<Color>(value)); }

    // Text that does not parse is taken back before the message appears, so the cell already shows
    // the last valid colour behind it. Blue comes first in the expected form: pure red is
    // &H0000FF.
    void enterText(const QString &text) override
    {
        if (const std::optional<Color> color = parseColor(text)) {
            emit entered(*color);
            return;
        }
        revert();
        Dialogs::instance().information("You must enter a color as &HBBGGRR");
    }

    QToolButton *const m_button;
};

class FontEditor : public TextEditor
{
public:
    // The text is a read-only summary; a font changes through the dialog alone.
    FontEditor() : TextEditor(true)
    {
        addDialogButton([this] { return Dialogs::instance().pickFont(shown<FontValue>()); });
    }

private:
    QString textOf(const PropertyValue &value) const override
    {
        // Only the styles that are set are added, in this order: a bold, underlined font ends in
        // "; bold; underline".
        const ElementFont &font = std::get<FontValue>(value).font;
        return font.name + "; " + numberText(font.size) + " pt" + (font.bold ? "; bold" : "") +
               (font.italic ? "; italic" : "") + (font.underline ? "; underline" : "") +
               (font.strikethrough ? "; strike-through" : "");
    }
};

class PictureEditor : public TextEditor
{
public:
    PictureEditor()
    {
        addDialogButton([this] {
            // Built from the formats Qt can read at run time; png and jpg alone would give "*.png
            // *.jpg".
            const QString patterns = "*." + QImageReader::supportedImageFormats().join(" *.");
            return Dialogs::instance().openFile(
                {Dialogs::programTitle, shown<QString>(), "Pictures (" + patterns + ");;All files (*)"});
        });
    }
};

class ChoiceEditor : public RowEditor
{
public:
    explicit ChoiceEditor(const QStringList &choices)
    {
        m_list->setFrame(false);
        m_list->addItems(choices);
        // Keeps a long choice from setting the width of the cell.
        m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_list->setFocusPolicy(Qt::StrongFocus);
        // A value outside the choices is a real value, so it must not look greyed like a hint.
        setColor(m_list, QPalette::PlaceholderText, palette().color(QPalette::Text));
        layout()->addWidget(m_list);
        // Sent for the user's choices only, which keeps showValue silent.
        connect(m_list, &QComboBox::textActivated, this, [this](const QString &text) { emit entered(text); });
    }

    // A value that is none of the choices, such as a bare code, shows as the placeholder.
    void showValue(const PropertyValue &value) override
    {
        m_list->setPlaceholderText(std::get<QString>(value));
        // findText gives -1 for a value outside the choices, and with no current item the list
        // shows the placeholder.
        m_list->setCurrentIndex(m_list->findText(std::get<QString>(value)));
    }

private:
    // Scrolling the grid must not change the choice that happens to pass under the pointer.
    struct List : QComboBox {
        void wheelEvent(QWheelEvent *event) override { event->ignore(); }
    };

    QComboBox *const m_list = new List;
};

class YesNoEditor : public RowEditor
{
public:
    YesNoEditor()
    {
        layout()->setContentsMargins(3, 0, 0, 0);
        layout()->addWidget(m_box);
        // Unlike toggled, clicked is not sent by setChecked, so showValue reports nothing.
        connect(m_box, &QCheckBox::clicked, this, [this](bool on) { emit entered(on); });
    }

    void showValue(const PropertyValue &value) override
    {
        m_box->setChecked(std::get<bool>(value));
        m_box->setText(m_box->isChecked() ? "True" : "False");
    }

private:
    QCheckBox *const m_box = new QCheckBox;
};

} // namespace

RowEditor::RowEditor()
{
    auto *cells = new QHBoxLayout(this);
    cells->setContentsMargins({});
    cells->setSpacing(0);
    // One fixed height for every kind of editor: a font 17 pixels high gives a cell of 24.
    setFixedHeight(fontMetrics().height() + 7);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// The editor comes without a parent, so the caller must place it in one or delete it.
RowEditor *RowEditor::create(const PropertyRow &row)
{
    switch (row.kind) {
    case PropertyRowKind::YesNo:
        return new YesNoEditor;
    case PropertyRowKind::Colour:
        return new ColorEditor;
    case PropertyRowKind::Font:
        return new FontEditor;
    case PropertyRowKind::Picture:
        return new PictureEditor;
    case PropertyRowKind::Text:
        break;
    }
    // Choices go first: readOnly has an effect only on a text row without them.
    if (!row.choices.isEmpty())
        return new ChoiceEditor(row.choices);
    return new TextEditor(row.readOnly);
}
