#include "help/Form5.h"
#include "help/WebDocuments.h"
#include "help/pageBackstageHelp.h"
#include "platform/BackstageButton.h"
#include "platform/BackstageView.h"
#include "platform/RibbonBar.h"
#include "support/RunningDesigner.h"
#include "themes/pageBackstageInfo.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QStringList contactMessages{
    " !] :] :>- - -< We will try to help you as quickly as possible >- - -<: [: [¡",
    "- - - - [:-)  help@example.org  (-:] - - - -",
    "- - We look forward to your questions or suggestions - -",
    " :] :] -oo -oo -oo  [:-Thank you for helping us improve, every day we try to be better-:] +oo +oo +oo  [: [:",
};

} // namespace

class HelpPageTest : public QObject
{
    Q_OBJECT

public slots:
    void browse(const QUrl &address) { m_opened << address.toString(); }

private slots:
    void init()
    {
        m_saved = webAddresses();
        webAddresses() = {"",
                          "https://example.org/html1/index.html",
                          "https://example.org/files/guide.pdf",
                          "https://example.org/files/start.pdf",
                          "www.example.org",
                          "help@example.org",
                          "Copyright notice",
                          "The copyright line"};
        QDesktopServices::setUrlHandler("https", this, "browse");
        QDesktopServices::setUrlHandler("http", this, "browse");
        m_opened.clear();
    }
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        webAddresses() = m_saved;
    }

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

    void theContactNotesComeInTurn()
    {
        ScriptedDialogs dialogs;
        pageBackstageHelp page;
        page.show();
        QTest::mouseClick(page.btnContactUs, Qt::LeftButton);
        QCOMPARE(dialogs.takeMessages(), contactMessages);
        QCOMPARE(dialogs.lastTitle, "Quorvadine");

        webAddresses().supportContactAddress.clear();
        QTest::mouseClick(page.btnContactUs, Qt::LeftButton);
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
        QCOMPARE(m_opened, QStringList{address});
        QCOMPARE(dialogs.takeMessages(), QStringList());

        m_opened.clear();
        webAddresses() = {};
        click();
        QCOMPARE(m_opened, QStringList());
        QCOMPARE(dialogs.takeMessages(), QStringList{notConfigured});
    }

    void thePanelShowsTheStartPage()
    {
        QCOMPARE(Form5().text(), "<a href=\"start\">https://example.org/html1/index.html</a>");
        webAddresses().startPageAddress.clear();
        QCOMPARE(Form5().text(), "<a href=\"start\">Start page</a>");
    }

    void theDataPanelsHelpOpensTheUserGuide()
    {
        RunningDesigner app;
        app.click(app.data.PushButton7);
        QCOMPARE(m_opened, QStringList{"https://example.org/files/guide.pdf"});
    }

    void theDesignerHostsThePagesAndThePanel()
    {
        RunningDesigner app(RunningDesigner::WithoutProject);
        BackstageView &view = *app.window.MyRibbonBar()->backstageView();
        app.click(app.window.MyRibbonBar()->systemButton());
        QVERIFY(partOf<pageBackstageInfo>(view).isVisible());
        app.click(findButton(&view, "Help"));
        QVERIFY(partOf<pageBackstageHelp>(view).isVisible() && !partOf<pageBackstageInfo>(view).isVisible());
        QVERIFY(app.pane("Help").isAncestorOf(&partOf<Form5>(app.window)));
    }

private:
    WebAddresses m_saved;
    QStringList m_opened;
};

QTEST_MAIN(HelpPageTest)
#include "HelpPageTest.moc"
