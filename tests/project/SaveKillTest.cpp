#include "project/ProjectActions.h"
#include "project/ProjectReader.h"
#include "support/ProjectFolders.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

const QString fileName = "Big.bar";

// Two large designs, some megabytes each, that differ in every file.
void fill(Project &project, const QString &version, int count)
{
    project.replacePanelTexts({version, "2", "57", "105", "6", "0", "0", "0"});
    for (int index = 1; index <= count; ++index) {
        TextRecord text;
        BarcodeRecord barcode;
        text.excelField = barcode.excelField = QString("%1 field %2, \"quoted\"").arg(version).arg(index);
        text.caption = barcode.caption = QString(2000, version[0]);
        ShapeRecord shape;
        shape.setBox({index * 1.5, index * 0.25, 100.0 + index % 7, 200});
        LineRecord line;
        line.setLine({index * 1.5, 0, 20, index * 0.75});
        for (Element element : std::initializer_list<Element>{text, barcode, ImageRecord(), shape, line}) {
            std::visit([&](DesignElement &record) { record.index = index; }, element);
            project.design().add(element);
        }
    }
}

struct Versions {
    explicit Versions(const QString &root)
    {
        a.setWorkingRoot(root);
        b.setWorkingRoot(root);
        fill(a, "A", 250);
        fill(b, "B", 300);
    }
    Project a;
    Project b;
};

std::optional<QString> save(Project &project)
{
    return saveProject(project, {fileName}, writeTextWorkbook);
}

// The child: saves the two versions in turn until it is killed.
int saveForever(const QString &root)
{
    Versions versions(root);
    std::puts("ready");
    std::fflush(stdout);
    for (;;) {
        if (save(versions.b) || save(versions.a))
            return 1;
    }
}

QList<QByteArray> filesOf(const QString &root)
{
    QList<QByteArray> files;
    for (const QByteArray &text : savedTexts(root, fileName))
        files.append(text);
    files.append(bytesOf(workbookPath(root, "Big")));
    return files;
}

} // namespace

class SaveKillTest : public QObject
{
    Q_OBJECT

private slots:
    // Every file is always one save's text or the other's, whole, and the project opens.
    void aKilledSaveLeavesWholeFiles()
    {
        WorkingRoot a, b, killed;
        QList<QByteArray> oldFiles, newFiles;
        QElapsedTimer timer;
        qint64 preparing = 0;
        qint64 saving = 0;
        {
            Versions versions(a.root);
            QCOMPARE(save(versions.a), std::nullopt);
            versions.b.setWorkingRoot(b.root);
            timer.start();
            projectTexts(versions.b, fieldListOf(versions.b.design()));
            preparing = timer.nsecsElapsed() / 1000;
            timer.start();
            QCOMPARE(save(versions.b), std::nullopt);
            saving = timer.nsecsElapsed() / 1000;
            versions.a.setWorkingRoot(killed.root);
            QCOMPARE(save(versions.a), std::nullopt);
        }
        oldFiles = filesOf(a.root);
        newFiles = filesOf(b.root);

        constexpr int kills = 50;
        int mixed = 0;
        for (int kill = 0; kill < kills; ++kill) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--save-forever", killed.root});
            QVERIFY(child.waitForReadyRead(60000));
            // Every other kill aims at the moves that end the first save.
            const qint64 span = kill % 2 ? saving - preparing * 3 / 4 : 2 * saving;
            QThread::usleep((kill % 2 ? preparing * 3 / 4 : 0) + span * kill / kills);
            child.kill();
            QVERIFY(child.waitForFinished(10000));

            const QList<QByteArray> files = filesOf(killed.root);
            int fromNew = 0;
            for (qsizetype file = 0; file < files.size(); ++file) {
                QVERIFY2(files[file] == oldFiles[file] || files[file] == newFiles[file],
                         qPrintable(QString("file %1 after kill %2").arg(file).arg(kill)));
                fromNew += files[file] == newFiles[file];
            }
            mixed += fromNew > 0 && fromNew < files.size();
            QVERIFY(std::holds_alternative<ProjectContent>(
                readProject(projectFolder(killed.root) + "/" + fileName, killed.root)));
        }
        qInfo("%d kills; a save takes %lld us, %lld of them preparing; %d fell between two files", kills,
              saving, preparing, mixed);
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--save-forever")
        return saveForever(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    SaveKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SaveKillTest.moc"
