/*
 * Builds a column of tool buttons and reports a click on one as toolClicked. The buttons all sit
 * in Frame1, so enabling or disabling that one widget does the same for the whole palette.
 */
#include "canvas/Form3.h"

#include "platform/Look.h"

#include <QPushButton>
#include <QVBoxLayout>

Form3::Form3(QWidget *parent) : QWidget(parent), Frame1(new QWidget)
{
    // In the order of Tool: a caption's index is also cast to the Tool that its button emits.
    static constexpr std::array<const char *, ToolCount> captions{"Pointer", "Text", "Barcode", " Image",
                                                                  "Shape",   "Line", " Grid",   "Label"};
    auto *column = new QVBoxLayout(Frame1);
    column->setContentsMargins({});
    column->setSpacing(2);
    for (int index = 0; index < ToolCount; ++index) {
        const QString caption = captions[index];
        // The icon goes by the caption without its padding and in lower case, so " Image" asks for
        // "image".
        auto *button = optTools[index] = new QPushButton(programIcon(caption.trimmed().toLower()), caption);
        button->setIconSize({20, 20});
        button->setMinimumHeight(33);
        connect(button, &QPushButton::clicked, this, [this, index] { emit toolClicked(Tool(index)); });
        column->addWidget(button);
    }
    column->addStretch();
    (new QVBoxLayout(this))->addWidget(Frame1);
}

void Form3::setFramesEnabled(bool enabled)
{
    Frame1->setEnabled(enabled);
}

// The frame shows the panel's background.
void Form3::setThemeColors(const ColorTheme &theme)
{
    setBackColor(this, theme.panel);
    for (QPushButton *tool : optTools)
        setBackColor(tool, theme.panel);
}
