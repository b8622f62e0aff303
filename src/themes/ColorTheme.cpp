#include "themes/ColorTheme.h"

#include "app/Form1.h"
#include "canvas/Form3.h"
#include "canvas/stretch.h"
#include "catalogue/CatalogueList.h"
#include "catalogue/Form6.h"
#include "data/Form4.h"
#include "platform/InspectorGrid.h"
#include "platform/Look.h"
#include "platform/SelectionFrame.h"
#include "sheet/Form2.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

void applyColorTheme(Form1 &window, const ColorTheme &theme)
{
    const Form4 &data = *window.form4;
    const Form6 &catalogue = *window.form6;

    window.picture2->setBackColor(theme.canvas);
    window.picture2->setPicture({});
    window.sizer1->setHandleColor(theme.handles);

    // The frames and titles show their panel's background.
    for (QWidget *panel :
         std::initializer_list<QWidget *>{window.form2, window.form3, window.form4, window.form6})
        setBackColor(panel, theme.panel);
    for (QPushButton *tool : window.form3->optTools)
        setBackColor(tool, theme.panel);
    for (QToolButton *button : data.Frame2->findChildren<QToolButton *>())
        setBackColor(button, theme.accent);
    setBackColor(data.Label2, theme.backdrop);
    setBackColor(catalogue.PushButton1, theme.button);

    setColor(data.Grid1, QPalette::Base, toQColor(theme.panel));
    setColor(data.Grid1, QPalette::Highlight, toQColor(theme.accent));
    setColor(data.Grid1, QPalette::HighlightedText, Qt::black);
    catalogue.PropertyGrid1->setColors(theme.panel, theme.accent);

    setColor(data.Label1, QPalette::WindowText, toQColor(theme.dark));
    setColor(catalogue.Label1, QPalette::WindowText, toQColor(theme.dark));
    setColor(catalogue.List1, QPalette::Text, toQColor(theme.dark));
}
