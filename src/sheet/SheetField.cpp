/*
 * Joins a line edit and two arrow buttons, keeping the visible text, the last accepted text and
 * the spinner in step. Typing, arrow steps and writes by the program meet in takeText, which
 * accepts a number and raises fieldChanged, or refuses it. The first keystroke of an entry saves
 * the state that a refusal returns to.
 */
#include "sheet/SheetField.h"

#include "common/NumberText.h"
#include "common/Rounding.h"
#include "platform/Dialogs.h"
#include "platform/FlatEdit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>

SheetField::SheetField(const QString &text, Limits limits, double spinnerMinimum)
    : edit(new FlatEdit(text)), m_limits(limits)
{
    spinner.minimum = spinnerMinimum;
    // Nothing is connected yet, so this only sets the accepted text and the spinner's value.
    takeText();

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(edit, 0, 0, 2, 1);
    edit->setFixedSize(60, 24);
    for (int direction : {+1, -1}) {
        auto *arrow = new QToolButton;
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFixedSize(18, 12);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { step(direction); });
        layout->addWidget(arrow, direction > 0 ? 0 : 1, 1);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // A text that is no number may be the start of one ("-", ""), so it is only refused at the end.
    edit->installEventFilter(this);
    // Qt raises textEdited for the user's edits but not for setText, so writes by the program
    // start no entry.
    connect(edit, &QLineEdit::textEdited, this, &SheetField::takeTyping);
    connect(edit, &FlatEdit::left, this, &SheetField::refuseUnlessNumber);
    connect(edit, &QLineEdit::returnPressed, this, [this] {
        if (!refuseUnlessNumber())
            emit enterPressed();
    });
}

QString SheetField::text() const
{
    return edit->text();
}

std::optional<double> SheetField::number() const
{
    return parseNumber(text());
}

void SheetField::showText(const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

void SheetField::restore(const State &state)
{
    showText(state.text);
    m_accepted = state.text;
    spinner = state.spinner;
}

void SheetField::setText(const QString &text)
{
    // Ends a running entry, or a later refusal would roll back past this write.
    m_beforeEntry.reset();
    showText(text);
    takeText();
}

void SheetField::fill(const QString &text)
{
    const QSignalBlocker quiet(this);
    setText(text);
}

void SheetField::setValue(int value)
{
    m_beforeEntry.reset();
    showText(QString::number(value));
    // Listeners get fieldChanged first, from takeText, and spinnerChanged after it.
    if (takeText())
        emit spinnerChanged();
}

void SheetField::step(int direction)
{
    const std::optional<int> next = spinner.stepped(direction);
    // Checked beforehand so that an arrow stops quietly at a limit, without a message.
    if (next && !refusal(*next))
        setValue(*next);
}

void SheetField::focusAndSelect()
{
    edit->setFocus();
    edit->selectAll();
}

std::optional<QString> SheetField::refusal(double number) const
{
    if (number < m_limits.lowest)
        return tooLowMessage(m_limits.lowest);
    if (number > m_limits.highest)
        return outOfRangeMessage(m_limits.lowest, m_limits.highest);
    if (m_limits.whole && number != std::floor(number))
        return "You must enter a whole number";
    return std::nullopt;
}

void SheetField::takeTyping()
{
    if (!m_beforeEntry) {
        // The edit already holds the new character, but state() gives the last accepted text.
        m_beforeEntry = state();
        emit entryStarted();
    }
    takeText();
}

bool SheetField::takeText()
{
    const std::optional<double> entered = number();
    if (!entered)
        return false;
    if (const std::optional<QString> message = refusal(*entered)) {
        refuse(*message);
        return false;
    }
    m_accepted = text();
    // Rounds down, so 21.7 gives 21 and -0.5 gives -1. It must precede the signal, whose listeners
    // read the spinner.
    spinner.value = roundHalfEven(std::floor(*entered));
    emit fieldChanged();
    return true;
}

// The entry ends here, taken or refused.
bool SheetField::refuseUnlessNumber()
{
    if (number()) {
        m_beforeEntry.reset();
        return false;
    }
    refuse(notANumberMessage());
    return true;
}

void SheetField::refuse(const QString &message)
{
    // Typing 120 over 5 where 100 is the highest has 1 and 12 accepted on the way; the refusal
    // returns to 5, not 12. Outside an entry, the last accepted text comes back and entryRefused
    // stays silent.
    const std::optional<State> beforeEntry = std::exchange(m_beforeEntry, std::nullopt);
    restore(beforeEntry.value_or(state()));
    if (beforeEntry)
        emit entryRefused();
    if (edit->hasFocus())
        edit->selectAll();
    // Shown last, when the field has its earlier text back, so that losing the focus to the dialog
    // does not refuse the same text again.
    Dialogs::instance().information(message);
}

bool SheetField::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->text() == ".") {
        // The focus is about to move, and one message is enough.
        if (!number())
            showText(m_accepted);
        emit periodPressed();
    } else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        step(key->key() == Qt::Key_Up ? +1 : -1);
    } else {
        return false;
    }
    // The key is consumed here, so a period never enters the text.
    return true;
}
