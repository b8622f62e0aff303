#include "support/HostileInputs.h"
#include "support/RunningDesigner.h"

#include <algorithm>

namespace {

const std::vector<HostileProject> &projects()
{
    static const std::vector<HostileProject> all = [] {
        std::vector<HostileProject> projects = hostileProjects();
        projects.push_back(designOfTexts(Design::largestIndex));
        return projects;
    }();
    return all;
}

const QList<hostile::Case> &workbooks()
{
    static const QList<hostile::Case> all = hostile::cases() + hostile::notWorkbookFiles()
                                            << hostile::budgetRefusal() << hostile::beyondTheLastRow();
    return all;
}

} // namespace

// Every input built to hurt the program, through its own Open and "Excel Loading" as a user meets
// them: each is refused with a message that names the file and its bound, leaving the design, the
// grid, the worksheet chooser and the files as they were, or it opens or loads whole.
class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesOrHoldsEachInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isProject");
        for (const HostileProject &project : projects())
            QTest::newRow(qPrintable("project: " + project.name)) << project.name << true;
        for (const hostile::Case &workbook : workbooks())
            QTest::newRow(qPrintable("workbook: " + workbook.name)) << workbook.name << false;
    }

    void refusesOrHoldsEachInput()
    {
        QFETCH(QString, name);
        QFETCH(bool, isProject);
        RunningDesigner app;
        if (isProject)
            openHostileProject(app, *std::ranges::find(projects(), name, &HostileProject::name));
        else
            loadHostileWorkbook(app, *std::ranges::find(workbooks(), name, &hostile::Case::name));
    }
};

QTEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
