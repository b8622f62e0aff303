/*
 * Drives the help page of the backstage and the Form5 panel by mouse clicks and emitted links,
 * then checks what they show, which addresses they open and which messages they raise. The
 * addresses come from the object behind webAddresses(), which init() fills before each test and
 * cleanup() puts back. Opened addresses gather in m_browser, and messages in a ScriptedDialogs
 * that a test makes before its page. Some tests build the page alone, while others run the
 * designer and reach the page through its ribbon.
 */
#include "help/Form5.h"
#include "help/WebDocuments.h"
#include "help/pageBackstageHelp.h"
#include "platform/BackstageButton.h"
#include "platform/BackstageView.h"
#include "platform/RibbonBar.h"
#include "platform/ShapeFrame.h"
#include "support/RecordingOpener.h"
#include "support/RunningDesigner.h"
#include "support/Screens.h"
#include "themes/pageBackstageInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// In the order in which the notes come up. The second holds the support address that init() sets,
// so the two must change together.
const QStringList contactMessages{
    " !] :] :>- - -< We will try to help you as quickly as possible >- - -<: [: [¡",
    "- - - - [:-)  help@example.org  (-:] - - - -",
    "- - We look forward to your questions or suggestions - -",
    " :] :] -oo -oo -oo  [:-Thank you for helping us improve, every day we try to be better-:] +oo +oo +oo  [: [:",
};

// What the control covers: the page's frames are round, anything else fills its rectangle.
QRegion coverOf(const QWidget *control)
{
    // The corners of a round frame's rectangle lie outside its circle, so an icon may reach into
    // them without touching the frame.
    const bool round = dynamic_cast<const ShapeFrame *>(control);
    return QRegion(control->geometry(), round ? QRegion::Ellipse : QRegion::Rectangle);
}

// Whether every opaque pixel of the label's picture is seen in the shot of its parent.
bool showsAllOfItsPicture(const QLabel *label, const QImage &shot)
{
    // Both images must be in the same format, or equal colours could compare as different pixel
    // values.
    const QImage picture = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The shot has the parent's coordinates: for a label at (30, 40), picture pixel (2, 3)
            // is looked for at (32, 43).
            const QPoint at = label->pos() + QPoint(x, y);
            // Pixels that are partly transparent blend with what lies behind them, so only those
            // with alpha 255 can be compared.
            if (qAlpha(picture.pixel(x, y)) == 255 && shot.pixel(at) != picture.pixel(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

// One object serves all the tests, so what a test leaves in m_browser or in the web addresses
// would reach the next one without init() and cleanup().
class HelpPageTest : public QObject
{
    Q_OBJECT

    RecordingOpener m_browser;

    QStringList opened() const
    {
        QStringList addresses;
        for (const QUrl &address : m_browser.opened)
            addresses << address.toString();
        return addresses;
    }

private slots:
    void init()
    {
        // Must come before the assignment below, which overwrites the shared addresses.
        m_saved = webAddresses();
        // The strings fill the members by position. The second is expected as the start page, the
        // third as the user guide and the fourth as the quick start guide, so their order matters.
        webAddresses() = {"",
                          "https://example.org/html1/index.html",
                          "https://example.org/files/guide.pdf",
                          "https://example.org/files/start.pdf",
                          "www.example.org",
                          "help@example.org",
                          "Copyright notice",
                          "The copyright line"};
        m_browser.opened.clear();
    }
    // Qt Test calls this after a failed test too, so changed addresses do not leak into the next
    // test.
    void cleanup() { webAddresses() = m_saved; }

    void showsTheTitleAndTheButtons()
    {
        pageBackstageHelp page;
        QCOMPARE(page.Label3->text(), "Quorvadine  Ex");
        QCOMPARE(page.lblVersion->text(), "Version 4.0.3");
        QCOMPARE(page.PushButton1->text(), "Copyright notice");
        QCOMPARE(page.Label4->text(), "Website:");
        QCOMPARE(page.Label6->text(), "www.example.org");
        const QList<std::pair<QString, QString>> buttons{
            {page.btnHelp->title(), page.btnHelp->description()},
            {page.btnGettingStarted->title(), page.btnGettingStarted->description()},
            {page.btnContactUs->title(), page.btnContactUs->description()}};
        QCOMPARE(buttons, (QList<std::pair<QString, QString>>{
                              {"Help", "Get help"},
                              {"Getting Started", "Quick start guide"},
                              {"Contact Us",
                               "Let us know if you need help or how we can make our Products better."}}));
    }

    // The ring of icons goes around the rest, each icon whole and clear of every other control, the
    // first on the circle at the top.
    void isWholeOnEachScreen_data() { addScreenRows(); }
    void isWholeOnEachScreen()
    {
        QFETCH(QString, screen);
        // The view is reached as a user would reach it: the window is placed on the screen under
        // test, the system button opens the backstage, and the Help button brings up the page.
        RunningDesigner app(RunningDesigner::WithoutProject);
        app.maximizeOn(screenNamed(screen));
        BackstageView &view = *app.window.MyRibbonBar()->backstageView();
        app.click(app.window.MyRibbonBar()->systemButton());
        app.click(findButton(&view, "Help"));
        pageBackstageHelp &page = partOf<pageBackstageHelp>(view);
        const QImage shot = page.grab().toImage().convertToFormat(QImage::Format_ARGB32);

        QList<const QWidget *> controls;
        // Only the page's own children count. A widget nested in one of them would lie inside its
        // parent and be reported as an overlap.
        for (const QWidget *control : page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(isWhollyShown(control), qPrintable(control->metaObject()->className()));
            if (!page.Image1.contains(control))
                controls << control;
        }
        // Also guards the index 0 below, since a failed comparison leaves the test.
        QCOMPARE(page.Image1.size(), 38);
        // QRectF keeps half pixels in the centres, which QRect::center() would round away.
        const QPointF offCentre =
            QRectF(page.Image1[0]->geometry()).center() - QRectF(page.Shape1->geometry()).center();
        // Icon and circle may differ by one pixel in all, across and down together, as sizes of
        // unlike parity cannot share an exact centre.
        QVERIFY(offCentre.manhattanLength() <= 1);
        for (int n = 0; n < page.Image1.size(); ++n) {
            const QLabel *icon = page.Image1[n];
            QVERIFY2(showsAllOfItsPicture(icon, shot), qPrintable(QString::number(n)));
            for (const QWidget *other :
                 controls + QList<const QWidget *>(page.Image1.begin(), page.Image1.end())) {
                // The first icon is let off because it lies on the circle. It still counts as an
                // obstacle for the others, since the list of other controls holds every icon.
                if (n > 0 && other != icon)
                    QVERIFY2(!coverOf(other).intersects(icon->geometry()),
                             qPrintable(QString("%1 %2").arg(n).arg(other->metaObject()->className())));
            }
        }
    }

    void theContactNotesComeInTurn()
    {
        ScriptedDialogs dialogs;
        pageBackstageHelp page;
        page.show();
        QTest::mouseClick(page.btnContactUs, Qt::LeftButton);
        QCOMPARE(dialogs.takeMessages(), contactMessages);
        QCOMPARE(dialogs.lastTitle, "Quorvadine");

        // The page stays the same, so this also shows that the address is read at the click and
        // not when the page is built.
        webAddresses().supportContactAddress.clear();
        QTest::mouseClick(page.btnContactUs, Qt::LeftButton);
        // Index 1 is the note that named the address in the first round.
        QCOMPARE(dialogs.takeMessages()[1], "No e-mail address is configured for support");
    }

    void theAboutButtonShowsTheCopyright()
    {
        ScriptedDialogs dialogs;
        pageBackstageHelp page;
        page.show();
        QTest::mouseClick(page.PushButton1, Qt::LeftButton);
        QCOMPARE(dialogs.takeMessages(),
                 (QStringList{"The copyright line", "Thanks for trying :] Quorvadine Ex [:"}));
    }

    // Each row gives the control to use, the address it must open and the message that replaces it
    // once nothing is configured. The third row goes through the link of Form5, not through a
    // button of the page.
    void opensEachDocument_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("notConfigured");
        QTest::newRow("user guide") << "Help"
                                    << "https://example.org/files/guide.pdf"
                                    << "No web address is configured for the user guide";
        QTest::newRow("quick start guide") << "Getting Started"
                                           << "https://example.org/files/start.pdf"
                                           << "No web address is configured for the quick start guide";
        QTest::newRow("start page") << "start page"
                                    << "https://example.org/html1/index.html"
                                    << "No web address is configured for the start page";
    }
    void opensEachDocument()
    {
        QFETCH(QString, document);
        QFETCH(QString, address);
        QFETCH(QString, notConfigured);
        ScriptedDialogs dialogs;
        // Builds the page and the panel anew on each call, so the second round meets the emptied
        // addresses from the start.
        const auto click = [&] {
            pageBackstageHelp page;
            Form5 panel;
            page.show();
            panel.show();
            if (document == "start page")
                emit panel.linkActivated("start");
            else
                QTest::mouseClick(document == "Help" ? page.btnHelp : page.btnGettingStarted, Qt::LeftButton);
        };

        click();
        QCOMPARE(opened(), QStringList{address});
        QCOMPARE(dialogs.takeMessages(), QStringList());

        // Drops the address opened in the first round, so an empty list afterwards means that the
        // second click opened nothing.
        m_browser.opened.clear();
        webAddresses() = {};
        click();
        QCOMPARE(opened(), QStringList());
        QCOMPARE(dialogs.takeMessages(), QStringList{notConfigured});
    }

    void thePanelShowsTheStartPage()
    {
        // The link's target stays "start" whether or not an address is set, and only its visible
        // text changes. That target is what opensEachDocument() emits.
        QCOMPARE(Form5().text(), "<a href=\"start\">https://example.org/html1/index.html</a>");
        webAddresses().startPageAddress.clear();
        QCOMPARE(Form5().text(), "<a href=\"start\">Start page</a>");
    }

    void theDataPanelsHelpOpensTheUserGuide()
    {
        RunningDesigner app;
        app.click(app.data.PushButton7);
        QCOMPARE(opened(), QStringList{"https://example.org/files/guide.pdf"});
    }

    void theDesignerHostsThePagesAndThePanel()
    {
        RunningDesigner app(RunningDesigner::WithoutProject);
        BackstageView &view = *app.window.MyRibbonBar()->backstageView();
        app.click(app.window.MyRibbonBar()->systemButton());
        QVERIFY(partOf<pageBackstageInfo>(view).isVisible());
        app.click(findButton(&view, "Help"));
        QVERIFY(partOf<pageBackstageHelp>(view).isVisible() && !partOf<pageBackstageInfo>(view).isVisible());
        // The panel is looked up in the whole window and must sit inside the Help pane, not merely
        // exist.
        QVERIFY(app.pane("Help").isAncestorOf(&partOf<Form5>(app.window)));
    }

private:
    // The addresses as they stood before the running test. Set by init() and given back by
    // cleanup().
    WebAddresses m_saved;
};

// Makes a QApplication, which the widgets need. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
