#pragma once

#include "sheet/SpinnerModel.h"

#include <QWidget>

#include <limits>

class FlatEdit;

// One value of the sheet panel: a text field and the spinner bound to it. Unlike a stock spin box
// it reports every write, also of the value it already holds, and never clamps one.
//
// Typing reacts key by key, so an entry that ends refused has already changed things on its way:
// the field tells when a user's entry starts and when it is refused, so that the panel can put
// back what stood before it.
class SheetField : public QWidget
{
    Q_OBJECT

public:
    // A number outside these is refused with a message, and the field keeps its previous text.
    struct Limits {
        double lowest = std::numeric_limits<double>::lowest();
        double highest = std::numeric_limits<double>::max();
        bool whole = false;
    };

    // What the field holds, without a text still being typed.
    struct State {
        QString text;
        SpinnerModel spinner;
    };

    SheetField(const QString &text, Limits limits, double spinnerMinimum);

    QString text() const;
    std::optional<double> number() const;

    // A number raises fieldChanged, and the spinner follows it with its whole part.
    void setText(const QString &text);
    // As setText, but raising nothing: a text brought by a load, to which nothing reacts.
    void fill(const QString &text);

    // Writes the value into the field, then raises spinnerChanged.
    void setValue(int value);
    void step(int direction);

    // Shows a text without any effect.
    void showText(const QString &text);

    State state() const { return {m_accepted, spinner}; }
    void restore(const State &state);

    void focusAndSelect();

    FlatEdit *const edit;
    SpinnerModel spinner;

signals:
    void fieldChanged();
    void spinnerChanged();
    void enterPressed();
    void periodPressed();
    void entryStarted(); // before the entry's first key takes effect
    void entryRefused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<QString> refusal(double number) const;
    void takeTyping();
    bool takeText();
    bool refuseUnlessNumber();
    void refuse(const QString &message);

    Limits m_limits;
    QString m_accepted; // the last text that was a number within the limits
    std::optional<State> m_beforeEntry;
};
