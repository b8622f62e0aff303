/*
 * Starts the whole program in a temporary documents folder and drives it as a user would. Mouse
 * and key events mostly go to the main window's handle, and Qt passes them on to the control at
 * that point or with the focus. The window must therefore be shown and active before any of the
 * other methods is used, which the constructor waits for. What cannot be set up ends the run with
 * qFatal.
 */
#include "support/RunningDesigner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QWindow>

// The reference members have already found their controls in window before this body runs, so
// those must exist before Load.
RunningDesigner::RunningDesigner(Start start)
{
    if (!window.Load(documents.path()))
        qFatal("The designer did not start: %s", qPrintable(dialogs.takeMessages().join(' ')));
    window.setWindowState(Qt::WindowNoState); // the offscreen platform's screen is too small
    window.resize(1400, 1000);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("The main window did not come up");
    if (start == WithNewProject) {
        // Set for this one command and cleared after it, so that no later file dialog gets the
        // same answer.
        dialogs.file = documents.filePath("labels.bar");
        run(CommandId::New);
        dialogs.file.reset();
    }
    dialogs.takeMessages();
}

void RunningDesigner::maximizeOn(QScreen *screen)
{
    // The screen comes first, since maximizing fills the one that the window is on.
    window.windowHandle()->setScreen(screen);
    window.setWindowState(Qt::WindowMaximized);
    if (!QTest::qWaitFor([&] { return window.frameGeometry() == screen->availableGeometry(); }))
        qFatal("The main window did not fill the screen %s", qPrintable(screen->name()));
    QCoreApplication::processEvents();
}

void RunningDesigner::clickSheet(const QString &reference)
{
    CatalogueList &list = *catalogue.List1;
    // No match gives null, which fails the check below instead of crashing.
    QTreeWidgetItem *row = list.findItems(reference, Qt::MatchExactly).value(0);
    QVERIFY2(row, qPrintable(reference));
    // The row's rectangle is relative to the viewport, so it must be scrolled into view before its
    // centre is taken.
    list.scrollToItem(row);
    click(list.viewport(), list.visualItemRect(row).center());
}

void RunningDesigner::pickWorksheet(int index)
{
    QComboBox &chooser = *data.cmbequipo;
    // Clicking in the opened list, instead of setting the index, also works for the entry that is
    // already current. The popup is a window of its own, so the click goes to its viewport and not
    // through click().
    chooser.showPopup();
    QAbstractItemView &list = *chooser.view();
    QTRY_VERIFY(list.isVisible());
    const QPoint place = list.visualRect(list.model()->index(index, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place);
    QTRY_VERIFY(!list.isVisible());
}

QStringList RunningDesigner::worksheetsListed() const
{
    QStringList entries;
    for (int index = 0; index < data.cmbequipo->count(); ++index)
        entries << data.cmbequipo->itemText(index);
    return entries;
}

void RunningDesigner::click(QWidget *widget, QPoint position, Qt::MouseButton button)
{
    QCoreApplication::processEvents(); // pending layouts
    // Sent to the window at the mapped point, so a widget that covers this one gets the click.
    QTest::mouseClick(window.windowHandle(), button, {}, widget->mapTo(&window, position));
}

void RunningDesigner::drag(QPoint from, QPoint to)
{
    from = canvas.mapTo(&window, from);
    to = canvas.mapTo(&window, to);
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
    // The pointer travels in two steps: from (100, 100) to (300, 200) it passes (200, 150).
    QTest::mouseMove(window.windowHandle(), (from + to) / 2);
    QTest::mouseMove(window.windowHandle(), to);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
}

void RunningDesigner::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

void RunningDesigner::type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    // With everything selected the first key replaces the old text; an empty text has no key to do
    // so.
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    // Only Latin-1 characters can be typed, as others turn into 0.
    for (QChar character : text)
        QTest::keyClick(window.windowHandle(), character.toLatin1());
}

void RunningDesigner::showPane(const QString &title) const
{
    pane(title).show();
    // Showing alone can leave a tabbed pane behind its neighbours.
    pane(title).raise();
}

bool RunningDesigner::isCanvasCentred() const
{
    // Allows for rounding when the sizes differ by an odd number: (1, 1) off passes, (2, 1) does
    // not.
    return (canvas.geometry().center() - host.rect().center()).manhattanLength() <= 2;
}

QAbstractButton *findButton(const QWidget *parent, const QString &caption)
{
    // The text is compared whole, including any & that marks a shortcut.
    for (QAbstractButton *button : parent->findChildren<QAbstractButton *>()) {
        if (button->text() == caption)
            return button;
    }
    qFatal("No button %s", qPrintable(caption));
}

void drawDesign(RunningDesigner &app)
{
    app.window.textma();
    editRecord<TextRecord>(app.design, [](TextRecord &text) {
        text.caption = "Año, \"5\"";
        // Ends at x 2700, so the barcode placed from 2800 stands clear of it.
        text.setBox({300, 200, 2400, 600});
        text.font.size = 14.25;
    });
    app.window.BarCode1();
    editRecord<BarcodeRecord>(app.design, [](BarcodeRecord &barcode) {
        barcode.setBox({2800, 100, 2600, 1500});
    });
    app.window.shapema();
    app.window.linematrix();
}
