/*
 * Runs the saving, opening, creating and clean-up of projects against real folders and checks the
 * results byte by byte. Helpers fill a Project with awkward values, take a Snapshot of what it
 * holds, or leave the debris of a killed save; the tests then call openProject, saveProject or
 * newProject under a WorkingRoot and compare texts, messages and folder fingerprints. A refused
 * operation has to leave both the design and the folder as they were, so many tests record a state
 * before the call and compare it after. Two tests start this same executable again as a child with
 * bounded address space, which main recognises before it sets up Qt Test.
 */
#include "canvas/DesignPictures.h"
#include "common/Rounding.h"
#include "data/WorkbookWriter.h"
#include "project/ProjectActions.h"
#include "project/ProjectReader.h"
#include "project/RecordText.h"
#include "support/HostileProjects.h"
#include "support/ProjectFolders.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace {

// Opened in place by the tests that only read it. Tests that write beside it work on a copy from
// copyFixtureProject, or switch the project to another root before they save.
const QString fixtureRoot = FIXTURES_FOLDER "/QuorvadineEx";
const QString fixtureName = "Etiqueta.bar";
// A colour taken from the system palette, not a plain RGB number. One element of several kinds is
// given it, so that a save has to carry both sorts of colour.
const Color windowTextColor = systemColor(8);

// Adds one text for each direction, in the order 3, 0, 2, 1, which gives the indices 8, 2, 6, 4.
// The order is neither rising nor falling and the indices have gaps, so a reader that sorted or
// renumbered the records would be caught by compareDesigns. A QVERIFY in a helper ends only the
// helper; the calling test goes on with what was added so far.
void addTexts(Design &design)
{
    // Both arrays are looked up by direction, not by the position in the loop: direction 3 gets
    // 7.25 and "A, B". The captions hold what a quoted, comma-separated file finds hardest: a
    // comma, quotes, a line break and letters beyond ASCII.
    const std::array sizes{9.75, 10.5, 12.3456, 7.25};
    const std::array captions{QString("Año, \"€\""), QString("two\r\nlines"), QString("Ω"), QString("A, B")};
    for (int direction : {3, 0, 2, 1}) {
        TextRecord text;
        text.index = 2 * direction + 2;
        // The left edge differs from text to text and has a fraction with no exact binary form, so
        // a mix-up of records or a change of precision between save and open shows as a
        // difference.
        text.setBox({611.08 + direction, 17.25, 1935.5, 285.125});
        text.alignment = direction % 2 ? TextRecord::Centre : TextRecord::Start;
        text.direction = direction;
        text.font = {"DejaVu Sans", sizes[direction], true, true, true};
        text.foreColor = direction == 0 ? windowTextColor : 0x123456 + direction;
        text.caption = captions[direction];
        // The line break in this name has to survive in the text's own record, although the list
        // of field names drops such breaks, as rebuildsTheFieldList shows.
        text.excelField = direction == 3 ? "Split\r\nname" : "Field, " + QString::number(direction);
        QVERIFY(design.add(text));
    }
}

// Adds one barcode for each type from 27 down to 0, with indices from 28 down to 1. The remainders
// vary the other properties independently of the type: type 5 gives a narrow width of 4, border
// style 2 and orientation 270.
void addBarcodes(Design &design)
{
    for (int type = 27; type >= 0; --type) {
        BarcodeRecord barcode;
        barcode.index = type + 1;
        barcode.setBox({100.5 + type, 2000, 1875.25, 1560});
        barcode.barNarrowWidth = 2 + type % 3;
        barcode.messageDisplay = false;
        // Yields captions such as A,B"27, where both the comma and the lone quote need quoting in
        // the file.
        barcode.caption = "A,B\"" + QString::number(type);
        barcode.borderStyle = 1 + type % 4;
        barcode.orientation = 90 * (1 + type % 3);
        barcode.font.name = "DejaVu Serif";
        barcode.backColor = type == 0 ? windowTextColor : 0x00EEFF;
        barcode.barcodeType = type;
        barcode.excelField = "Code " + QString::number(type);
        barcode.barHeight = 45 + type;
        QVERIFY(design.add(barcode));
    }
}

void addOthers(Design &design, const QString &picturePath)
{
    ImageRecord logo;
    logo.index = 3;
    logo.setBox({50.5, 60.25, 900, 400});
    logo.borderStyle = 0;
    logo.picturePath = picturePath;
    // The picture is decoded through DesignPictures so that the saved element holds the same image
    // and source that an Open is expected to give. If the path yields no picture, std::get throws
    // std::bad_variant_access and the test fails there.
    const DecodedPicture decoded = std::get<DecodedPicture>(DesignPictures().picture(picturePath));
    logo.picture = decoded.image;
    logo.pictureSource = decoded.source;
    logo.excelField = "Logo, \"big\"";
    // An image without a picture of its own: its path stays that of a fresh record, and opening it
    // must not lead to a notice, which the caller checks.
    ImageRecord empty;
    empty.index = 1;
    empty.borderStyle = 0;
    empty.excelField = "Photo";
    ShapeRecord shape;
    shape.index = 2;
    shape.setBox({300, 400, 615.5, 855});
    shape.backColor = 0x0000FF;
    shape.backStyle = 1;
    shape.borderStyle = 4;
    shape.borderColor = windowTextColor;
    shape.borderWidth = 3;
    shape.fillStyle = 6;
    shape.fillColor = 0x00FF00;
    shape.shape = 5;
    LineRecord line;
    line.index = 4;
    line.setLine({100.5, 200, 300, 400.75});
    LineRecord other;
    // Negative and zero coordinates, so that the sign is written and read back and a zero is not
    // taken for an absent value.
    other.index = 1;
    other.setLine({-10, 0, 0, 720});
    for (const Element &element : std::initializer_list<Element>{logo, empty, shape, line, other})
        QVERIFY(design.add(element));
}

// On the sheet 03051, which has gaps both ways.
void putSheet(Project &project)
{
    // The sizes are rounded to single precision first, because an opened project gives back
    // singles; the test compares them with no allowance of its own.
    project.setCanvasSize({toSingle(2086.299), toSingle(1349.291)});
    project.setCanvasPosition({1620.5, 120});
    project.setGrid(true);
    project.setRadio(0);
    // The texts of the panel and the numbers of the sheet are saved side by side. Here they differ
    // on purpose in the margins, "9" against 9.55 and "7,6" against 7.7, so a save that derived
    // one from the other would fail the comparison.
    project.replacePanelTexts({"11", "5", "23,8", "36,8", "9", "7,6", "2,65", "1,61"});
    SheetGeometry &sheet = project.sheet();
    sheet.topMargin = 9.55;
    sheet.leftMargin = 7.7;
    sheet.horizontalGap = 2.65;
    sheet.verticalGap = 1.61;
    sheet.rows = 11;
    sheet.columns = 5;
    // The label's lengths are ten times the panel's figures: "36,8" goes with 368 and "23,8" with
    // 238.
    sheet.labelWidth = 368;
    sheet.labelHeight = 238;
    // Comes after the assignments above, so that the derived lengths belong to these values and
    // not to those the sheet had before.
    sheet.deriveLengths();
}

// What a record does not hold comes back from the template.
Element asStored(Element element)
{
    if (auto *barcode = std::get_if<BarcodeRecord>(&element)) {
        const BarcodeRecord fresh;
        // Keeps the name alone: the size comes from the template and the members not named, such
        // as bold, fall back to their defaults.
        barcode->font = {barcode->font.name, fresh.font.size};
        barcode->backStyle = fresh.backStyle;
        barcode->foreColor = fresh.foreColor;
        barcode->scaledBarHeight.reset();
        barcode->scaledBarNarrowWidth.reset();
    } else if (auto *image = std::get_if<ImageRecord>(&element)) {
        image->stretch = true;
    } else if (auto *line = std::get_if<LineRecord>(&element)) {
        const LineRecord fresh;
        // Assigns just the Stroke part of the line, so its index and its end points stay those
        // that were saved.
        static_cast<Stroke &>(*line) = fresh;
        line->tag = fresh.tag;
    }
    return element;
}

// Compares kind by kind. The lists of indices are compared first and with their order, which also
// reveals an element that only the opened design has; the loop then needs to go through the saved
// side alone.
void compareDesigns(const Design &opened, const Design &saved)
{
    for (ElementKind kind : elementKinds) {
        QCOMPARE(opened.state(kind).indices, saved.state(kind).indices);
        for (int index : saved.state(kind).indices) {
            // A list may name an index without an element behind it, so the pointer is checked
            // before it is followed.
            const Element *element = opened.find({kind, index});
            QVERIFY(element);
            QVERIFY2(*element == asStored(*saved.find({kind, index})),
                     qPrintable(elementName({kind, index})));
        }
    }
}

// Everything of a project that its files keep.
struct Snapshot {
    // Copies the values out, so a later change of the project does not reach the snapshot. The
    // order of the indices is kept apart from the elements, because it decides the order of the
    // records in a file.
    explicit Snapshot(const Project &project)
        : elements(project.design().elements()), sheet(project.sheet()), canvas(project.canvas()),
          panelTexts(project.panelTexts()), fieldList(project.fieldList()), state(project.state())
    {
        for (ElementKind kind : elementKinds)
            indices.append(project.design().state(kind).indices);
    }

    // Of the state, only the file name and the project's name count; its other members may differ
    // between two equal snapshots.
    bool operator==(const Snapshot &other) const
    {
        return elements == other.elements && indices == other.indices && sheet == other.sheet &&
               canvas == other.canvas && panelTexts == other.panelTexts && fieldList == other.fieldList &&
               state.fileName == other.state.fileName && state.name == other.state.name;
    }

    std::vector<Element> elements;
    QList<QList<int>> indices;
    SheetGeometry sheet;
    CanvasLook canvas;
    SheetPanelTexts panelTexts;
    FieldList fieldList;
    ProjectState state;
};

// An empty string stands for success, which lets a test compare with QString(). A notice about
// pictures is dropped here, so a test that cares about it has to call openProject itself.
QString openedMessage(Project &project, const QString &mainPath)
{
    return openProject(project, mainPath).failure.value_or(QString());
}

// A file, a link to `outside` or a folder with something in it.
void place(const QString &path, const QString &kind, const QString &outside)
{
    if (kind == "link")
        QVERIFY(QFile::link(outside, path));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path + "/inside"));
    else
        writeBytes(path, "left");
}

// What a start does, or an Open or a save of the fixture, whatever comes of it.
void runAfterKill(const QString &trigger, const QString &root)
{
    Project project;
    project.setWorkingRoot(root);
    if (trigger == "start") {
        finishInterruptedSaves(root);
    } else if (trigger == "Open") {
        openProject(project, hostileMainPath(root));
    } else {
        project.design().insert(ElementKind::Shape);
        saveProject(project, {fixtureName}, writeTextWorkbook);
    }
}

// QFileInfo::exists() follows a link and is false when the target is gone, so a link is asked for
// separately and counts as present even if it leads nowhere.
bool present(const QString &path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// The fingerprint without the entry at `path` and what it holds.
QStringList without(QStringList fingerprint, const QString &path)
{
    fingerprint.removeIf(
        [&](const QString &entry) { return entry.startsWith(path + ": ") || entry.startsWith(path + '/'); });
    return fingerprint;
}

// The child, in the modes below: opens the hostile project with little address space beyond what
// it holds then, and prints what the Open said. Exits with 2 where the space cannot be bounded.
int openInLittleMemory(const QString &root, bool twice)
{
    // The same Project serves both Opens. With a new one for the second, the first design's
    // pictures would not be there to be let go, and the test would show nothing.
    Project project;
    project.setWorkingRoot(root);
    // The first of two Opens has all the room it needs.
    if (twice && openProject(project, hostileMainPath(root)).picturesNotice)
        return 3;
    // The first number in this file is the size of the process's address space in pages, the same
    // measure that RLIMIT_AS bounds. It is read after the first Open, so the pictures that Open
    // left in memory are part of the base.
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    // A shift by 20 turns megabytes into bytes: 128 MB is 134217728 bytes on top of what the
    // process holds. The cast comes before the shift so that it is done in the wider type.
    const rlim_t space = pages * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(twice ? 256 : 128) << 20);
    // The soft and the hard limit are the same, so the soft one cannot simply be raised again
    // later in the process.
    const rlimit little{space, space};
    if (setrlimit(RLIMIT_AS, &little) != 0)
        return 2;
    const Opened opened = openProject(project, hostileMainPath(root));
    // A failure takes precedence over a notice. Success without either still prints "no notice",
    // so the parent can tell it from a child that printed nothing.
    std::fputs(qPrintable(opened.failure.value_or(opened.picturesNotice.value_or("no notice"))), stdout);
    return 0;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a twin named
// _data once for each row of that twin. Tests share no project or folder: each makes its own
// Project, and its own WorkingRoot where it writes files.
class ProjectFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Makes the decimal point the default for number texts. The files are expected to hold a
    // decimal comma and "Verdadero" all the same, so a reader or writer that leaned on the default
    // locale would fail here.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Goes round twice: save, open, compare in memory, save again, compare the bytes. The first
    // comparison allows for template values through asStored; the second finds what is read and
    // written differently although the design looks equal.
    void savesAndOpensEveryProperty()
    {
        WorkingRoot working;
        // The comma and the quotes belong to the file name itself, so the path has to be quoted in
        // the image record and still lead to the picture when it is read back.
        const QString picturePath = QDir(working.documents.path()).filePath("logo, \"big\".png");
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(picturePath));

        Project saved;
        saved.setWorkingRoot(working.root);
        addTexts(saved.design());
        addBarcodes(saved.design());
        addOthers(saved.design(), picturePath);
        putSheet(saved);
        QCOMPARE(saveProject(saved, {"Plan.bar"}, writeTextWorkbook), std::nullopt);
        // Taken before the second save, which writes to the same paths and would otherwise replace
        // what it is compared with.
        const ProjectTexts first = savedTexts(working.root, "Plan.bar");
        const QByteArray workbook = bytesOf(workbookPath(working.root, "Plan"));

        Project opened;
        opened.setWorkingRoot(working.root);
        const Opened result = openProject(opened, projectFolder(working.root) + "/Plan.bar");
        QCOMPARE(result.failure, std::nullopt);
        QCOMPARE(result.picturesNotice, std::nullopt);
        compareDesigns(opened.design(), saved.design());
        QCOMPARE(opened.canvas().size, saved.canvas().size);
        QCOMPARE(opened.canvas().position, saved.canvas().position);
        QCOMPARE(opened.canvas().grid, true);
        QCOMPARE(opened.canvas().radio, 0);
        QCOMPARE(opened.panelTexts(), saved.panelTexts());
        QCOMPARE(opened.sheet(), saved.sheet());
        QCOMPARE(opened.fieldList(), saved.fieldList());
        QCOMPARE(opened.state().name, "Plan");

        QCOMPARE(saveProject(opened, {"Plan.bar"}, writeTextWorkbook), std::nullopt);
        QCOMPARE(savedTexts(working.root, "Plan.bar"), first);
        QCOMPARE(bytesOf(workbookPath(working.root, "Plan")), workbook);
        QVERIFY(textOf(first, ProjectFile::Text).startsWith("\xEF\xBB\xBF")); // it holds an omega
        // The mark is decided file by file: the barcodes hold ASCII text alone, so their file goes
        // without it although the texts beside them need it.
        QVERIFY(!textOf(first, ProjectFile::Barcode).startsWith("\xEF\xBB\xBF"));
    }

    // Checks the reader against files it did not write, which a round trip of its own output could
    // not do, and then that saving them again gives the same texts.
    void opensTheFixtureAsItWasWritten()
    {
        Project project;
        project.setWorkingRoot(fixtureRoot);
        QCOMPARE(openedMessage(project, projectFolder(fixtureRoot) + "/" + fixtureName), QString());
        QCOMPARE(project.state().name, "Etiqueta");

        const Design &design = project.design();
        // The order of the records in the file, not a sorted one.
        QCOMPARE(design.state(ElementKind::Text).indices, QList({3, 1}));
        const auto &text = std::get<TextRecord>(*design.find({ElementKind::Text, 1}));
        QCOMPARE(text.caption, "Código Año");
        // The top edge is compared with the single nearest to 611.08. The double 611.08 differs
        // from it after about eight digits, which is more than the comparison of rectangles
        // tolerates.
        QCOMPARE(text.box(), QRectF(1440, 611.08f, 1935.5, 285));
        QCOMPARE(text.font, (ElementFont{"Arial", 10.5, true, false, true}));
        QCOMPARE(text.alignment, int(TextRecord::Centre));
        QCOMPARE(text.direction, int(TextRecord::Up));
        QCOMPARE(text.foreColor, 0x0000FF);
        QCOMPARE(text.excelField, "Descripción");
        const auto &barcode = std::get<BarcodeRecord>(*design.find({ElementKind::Barcode, 1}));
        QCOMPARE(barcode.excelField, "Código");
        QCOMPARE(barcode.barcodeType, 6);
        const auto &image = std::get<ImageRecord>(*design.find({ElementKind::Image, 2}));
        // The record's path is the one a new image has, and such an image stays without a picture.
        QCOMPARE(image.picturePath, ImageRecord().picturePath);
        QVERIFY(image.picture.isNull());
        QCOMPARE(std::get<ShapeRecord>(*design.find({ElementKind::Shape, 1})).borderColor, windowTextColor);
        const auto &line = std::get<LineRecord>(*design.find({ElementKind::Line, 1}));
        QCOMPARE(line.line(), QLineF(100, 200, 300, 400));
        QCOMPARE(line.tag, LineRecord().tag);
        QVERIFY(design.state(ElementKind::Text).isSelected);
        // After an Open each kind that has elements has a selected one; for the texts, listed as 3
        // and 1, it is the last of the list.
        QCOMPARE(design.state(ElementKind::Text).selectedIndex, 1);
        QVERIFY(design.state(ElementKind::Barcode).isSelected);

        QCOMPARE(project.canvas().size, QSizeF(toSingle(5952.756), toSingle(3231.496)));
        QCOMPARE(project.canvas().position, QPointF(1620, 120));
        QVERIFY(project.canvas().grid);
        QCOMPARE(project.canvas().radio, 20);
        QCOMPARE(project.panelTexts(), (SheetPanelTexts{"5", "2", "57", "105", "6", "0", "0", "0"}));
        QCOMPARE(project.sheet().labelHeight, 570);
        QCOMPARE(project.sheet().labelWidth, 1050);
        QCOMPARE(project.sheet().topMargin, 6);
        QCOMPARE(project.sheet().rows, 5);
        QCOMPARE(project.fieldList(), FieldList({"Código", "Text(3)", "Descripción"}));
        // One column more than there are field names: column 0 is the grid's own, so the third
        // name stands in column 3.
        QCOMPARE(project.records().columnCount(), 4);
        QCOMPARE(project.records().index(0, 3).data().toString(), "Descripción");

        WorkingRoot working;
        // Moves the project to an empty root before saving, so the fixture itself is not written
        // to. The design stays loaded when the root changes.
        project.setWorkingRoot(working.root);
        QCOMPARE(saveProject(project, {fixtureName}, writeTextWorkbook), std::nullopt);
        QCOMPARE(savedTexts(working.root, fixtureName), savedTexts(fixtureRoot, fixtureName));
    }

    // Each row replaces one file of a copied project. An empty byte array means that the file is
    // removed instead, so a row cannot use it to ask for an empty file. The folder names the
    // companion; an empty one means the main file.
    void refusesBadFilesAndKeepsTheDesign_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("bytes"); // none: the file is missing
        QTest::addColumn<QString>("message");
        const QByteArray text = bytesOf(projectFolder(fixtureRoot) + "/005/" + fixtureName);
        QTest::newRow("cut short") << "005" << text.left(text.size() - 12)
                                   << "005/Etiqueta.bar, line 2: a quoted value is not closed";
        QTest::newRow("missing companion") << "002" << QByteArray() << "002/Etiqueta.bar cannot be read";
        // The record has its full 16 fields, so the count passes and the check of the index in
        // field 2 is the one that speaks.
        QTest::newRow("index not a number")
            << "000"
            << QByteArray(
                   "\"1\",\"uno\",\"0\",\"0\",\"0\",\"0\",\"1\",\"Verdadero\",\"1\",\"0\",\"0\",\"A\",\"0\",\"6\",\"f\",\"60\"\r\n")
            << "000/Etiqueta.bar, line 1: field 2 is not an index from 1 to 32767: \"uno\"";
        QTest::newRow("too few fields")
            << "003" << QByteArray("\"1\",\"1\",\"100\",\"300\"\r\n")
            << "003/Etiqueta.bar, line 1: the record has 4 fields where 6 are expected";
        QTest::newRow("index twice")
            << "003"
            << QByteArray("\"1\",\"2\",\"0\",\"0\",\"0\",\"0\"\r\n\"1\",\"2\",\"0\",\"0\",\"0\",\"0\"\r\n")
            << "003/Etiqueta.bar, line 2: the index 2 is given twice";
        QTest::newRow("main file short")
            << "" << QByteArray("\"1\",\"3231,496\"\r\n")
            << "project/Etiqueta.bar, line 1: the record has 2 fields where 23 are expected";
        QByteArray noise(4096, 0);
        // The fixed seed gives the same 4096 bytes on each run. Which check turns them down is
        // left open, so the row expects only the name of the file in the message.
        QRandomGenerator random(16);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("random bytes") << "001" << noise << "001/Etiqueta.bar";
    }
    void refusesBadFilesAndKeepsTheDesign()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, bytes);
        WorkingRoot working;
        copyFixtureProject(working.root);
        const QString path = QDir(projectFolder(working.root)).filePath(QDir(folder).filePath(fixtureName));
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(path));
        else
            writeBytes(path, bytes);

        Project project;
        project.setWorkingRoot(working.root);
        // The project is given content and a file name before the Open. Otherwise a failed Open
        // that cleared the design or took over the new name could pass for one that changed
        // nothing.
        QVERIFY(project.design().insert(ElementKind::Text));
        project.setFileName("Before.bar");
        const Snapshot before(project);
        QFETCH(QString, message);
        const QString shown = openedMessage(project, projectFolder(working.root) + "/" + fixtureName);
        // The message may show paths with the platform's separators; they are turned into slashes
        // to compare with the rows.
        QVERIFY2(shown.startsWith("The project cannot be opened: ") &&
                     QDir::fromNativeSeparators(shown).contains(message),
                 qPrintable(shown + " / " + message));
        QVERIFY(Snapshot(project) == before);
    }

    // A picture that is not there does not stop the Open: the image keeps its place and its path,
    // and the path is written back unchanged by the next save.
    void opensWithoutMissingPictures()
    {
        WorkingRoot working;
        copyFixtureProject(working.root);
        const QString gone = QDir(working.documents.path()).filePath("gone.png");
        // Four images name three paths: one absent file twice, a path with a drive letter and a
        // network path. Their indices have gaps, so a dropped record would show in the list.
        const QByteArray images =
            "\"1\",\"2\",\"0\",\"50\",\"495\",\"735\",\"1\",\"" + gone.toUtf8() +
            "\",\"1\",\"Image(2)\"\r\n"
            "\"1\",\"5\",\"0\",\"50\",\"495\",\"735\",\"1\",\"" +
            gone.toUtf8() +
            "\",\"1\",\"Image(5)\"\r\n"
            "\"1\",\"7\",\"0\",\"50\",\"495\",\"735\",\"1\",\"C:\\pics\\logo.bmp\",\"1\",\"Image(7)\"\r\n"
            "\"1\",\"9\",\"0\",\"50\",\"495\",\"735\",\"1\",\"\\\\server\\share\\a.png\",\"1\",\"Image(9)\"\r\n";
        const QString imageFile = projectFolder(working.root) + "/001/" + fixtureName;
        writeBytes(imageFile, images);

        Project project;
        project.setWorkingRoot(working.root);
        const Opened opened = openProject(project, projectFolder(working.root) + "/" + fixtureName);
        QCOMPARE(opened.failure, std::nullopt);
        // The first line is the heading and is cut off. The absent file appears once although two
        // images name it, and the network path is not listed.
        QCOMPARE(opened.picturesNotice.value_or(QString()).split('\n').mid(1),
                 QStringList({gone, "C:\\pics\\logo.bmp"}));
        QCOMPARE(project.design().state(ElementKind::Image).indices, QList({2, 5, 7, 9}));
        const auto &image = std::get<ImageRecord>(*project.design().find({ElementKind::Image, 5}));
        QVERIFY(image.picture.isNull());
        QCOMPARE(image.picturePath, gone);
        QCOMPARE(project.design().state(ElementKind::Line).indices, QList({1})); // the rest was read too

        QCOMPARE(saveProject(project, {fixtureName}, writeTextWorkbook), std::nullopt);
        // Saving without the pictures must not cost the user their paths, so the file of images
        // has to come out byte for byte as it was.
        QCOMPARE(bytesOf(imageFile), images);
    }

    // One companion cannot be written, because a file stands where its folder should be. The other
    // companions, the main file and the workbook then have to keep their old contents, although
    // the design has a new shape.
    void aFailedSaveReplacesNothing()
    {
        WorkingRoot working;
        copyFixtureProject(working.root);
        const ProjectTexts before = savedTexts(working.root, fixtureName);
        writeBytes(workbookPath(working.root, "Etiqueta"), "old workbook");
        Project project;
        project.setWorkingRoot(working.root);
        QCOMPARE(openedMessage(project, projectFolder(working.root) + "/" + fixtureName), QString());
        project.design().insert(ElementKind::Shape);

        const QString lines = projectFolder(working.root) + "/003";
        QVERIFY(QDir(lines).removeRecursively());
        writeBytes(lines, "a file where the folder was");
        const std::optional<QString> failure = saveProject(project, {fixtureName}, writeTextWorkbook);
        QVERIFY(failure);
        QVERIFY2(failure->startsWith("The project was not saved. The file ") &&
                     QDir::fromNativeSeparators(*failure).contains("003/Etiqueta.bar"),
                 qPrintable(*failure));
        ProjectTexts after = savedTexts(working.root, fixtureName);
        // The test itself removed the old lines together with their folder, so that one text is
        // put back before the comparison; the rest must match as it is.
        textOf(after, ProjectFile::Line) = textOf(before, ProjectFile::Line);
        QCOMPARE(after, before);
        QCOMPARE(bytesOf(workbookPath(working.root, "Etiqueta")), "old workbook");
        // Shows as well that no ".new" file was left beside the workbook.
        QCOMPARE(QDir(working.root + "/Excel").entryList(QDir::Files), QStringList({"Etiqueta.xlsx"}));
    }

    void aFailingWorkbookReplacesNothing()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        project.design().insert(ElementKind::Text);
        // A workbook writer returns nothing on success and the reason on failure. saveProject puts
        // its own sentence in front of that reason.
        const auto refuse = [](const QString &, const FieldList &) {
            return std::optional<QString>("no room");
        };
        QCOMPARE(saveProject(project, {"Plan.bar"}, refuse), "The project was not saved. no room");
        QCOMPARE(QDir(projectFolder(working.root)).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(working.root + "/Excel").entryList(QDir::Files), QStringList());
    }

    // The second member of the save's options decides about the workbook. With false the writer is
    // not called at all and the user's file stays, yet the project's own files are written; with
    // true the same file is replaced. Left out, as in most tests here, it means true.
    void keepsTheWorkbookWhenAsked()
    {
        WorkingRoot working;
        writeBytes(workbookPath(working.root, "Plan"), "records typed by hand");
        Project project;
        project.setWorkingRoot(working.root);
        project.design().insert(ElementKind::Barcode);
        QVERIFY(hasWorkbook(project, "Plan.bar"));
        int calls = 0;
        const auto count = [&](const QString &path, const FieldList &names) {
            ++calls;
            return writeTextWorkbook(path, names);
        };
        QCOMPARE(saveProject(project, {"Plan.bar", false}, count), std::nullopt);
        QCOMPARE(calls, 0);
        QCOMPARE(bytesOf(workbookPath(working.root, "Plan")), "records typed by hand");
        // One line break for the one barcode shows that the companions were written although the
        // workbook was left alone.
        QCOMPARE(bytesOf(projectFolder(working.root) + "/000/Plan.bar").count('\n'), 1);

        QCOMPARE(saveProject(project, {"Plan.bar", true}, count), std::nullopt);
        // The text writer puts down a heading and then each field name on a line, which lets tests
        // read a workbook's names as plain bytes.
        QCOMPARE(bytesOf(workbookPath(working.root, "Plan")), "workbook\nBarcode(1)");
        QCOMPARE(QFileInfo(workbookPath(working.root, "Plan")).permissions() & QFile::ReadOther,
                 QFile::ReadOther);
    }

    // The real writer goes through a temporary file of its own, which only its owner may read.
    void aNewWorkbookIsReadableAsAnyDocument()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        project.design().insert(ElementKind::Barcode);
        QCOMPARE(saveProject(project, {"Plan.bar", true}, writeWorkbookFile), std::nullopt);
        const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther;
        QCOMPARE(QFileInfo(workbookPath(working.root, "Plan")).permissions() & others, others);
        QCOMPARE(QFileInfo(projectFolder(working.root) + "/Plan.bar").permissions() & others, others);
    }

    // Barcodes first, each kind in the order of its list; the grid keeps only its header.
    void rebuildsTheFieldList()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        Design &design = project.design();
        const ElementId text = *design.insert(ElementKind::Text);
        // Both characters of the line break are dropped and nothing takes their place, so "Two",
        // "lines" and the final break become "Twolines". The list's file has a name on each line,
        // where a break would split one name in two.
        design.edit(text,
                    [](Element &element) { std::get<TextRecord>(element).excelField = "Two\r\nlines\n"; });
        // Index 3 goes in before index 1, so the expected names Code3 and Code1 show the order of
        // the list and not that of the numbers.
        for (int index : {3, 1}) {
            BarcodeRecord barcode;
            barcode.index = index;
            barcode.excelField = "Code" + QString::number(index);
            design.add(barcode);
        }
        // This image has no field name set and adds none to the expected list.
        design.insert(ElementKind::Image);
        project.records().setRows({{"#", "Old"}, {"1", "a record"}});
        QCOMPARE(saveProject(project, {"Plan.bar"}, writeTextWorkbook), std::nullopt);
        const FieldList expected{"Code3", "Code1", "Twolines"};
        QCOMPARE(project.fieldList(), expected);
        QCOMPARE(bytesOf(projectFolder(working.root) + "/004/Plan.bar"), "Code3\r\nCode1\r\nTwolines\r\n");
        QCOMPARE(bytesOf(workbookPath(working.root, "Plan")), "workbook\nCode3\nCode1\nTwolines");
        QCOMPARE(project.records().rowCount(), 1);
        // The grid's own column with "#" and one for each of the three names. The record typed in
        // before the save is gone.
        QCOMPARE(project.records().columnCount(), 4);
        QCOMPARE(project.records().index(0, 0).data().toString(), "#");
        QCOMPARE(project.records().index(0, 1).data().toString(), "Code3");

        design.clear();
        project.records().setRows({{"#", "Old"}, {"1", "a record"}});
        QCOMPARE(saveProject(project, {"Plan.bar"}, writeTextWorkbook), std::nullopt);
        QCOMPARE(bytesOf(projectFolder(working.root) + "/004/Plan.bar"), QByteArray());
        QCOMPARE(project.records().rowCount(), 1);
        // With no field names the record is removed as before, but the old header stays instead of
        // being replaced by nothing.
        QCOMPARE(project.records().index(0, 1).data().toString(), "Old");
    }

    // Two rules work together. The extension is recognised in any case and added when it is not at
    // the end; the project's name then ends at the first ".bar" of the file name. So "box.barcode"
    // becomes the file "box.barcode.bar", and its project is called "box".
    void namesPickedFiles_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("fileName"); // empty: refused
        QTest::addColumn<QString>("name");
        QTest::newRow("as typed") << "/a/Plan.bar"
                                  << "Plan.bar"
                                  << "Plan";
        QTest::newRow("no extension") << "/a/Plan"
                                      << "Plan.bar"
                                      << "Plan";
        QTest::newRow("capitals") << "/a/Plan.BAR"
                                  << "Plan.BAR"
                                  << "Plan";
        QTest::newRow("another extension") << "/a/Plan.txt"
                                           << "Plan.txt.bar"
                                           << "Plan.txt";
        QTest::newRow("first .bar") << "/a/box.barcode.bar"
                                    << "box.barcode.bar"
                                    << "box";
        QTest::newRow("bar in the name") << "/a/box.barcode"
                                         << "box.barcode.bar"
                                         << "box";
        QTest::newRow("only the extension") << "/a/.bar"
                                            << ""
                                            << "";
        // Spaces before the extension do not make a name, so this is refused just like ".bar"
        // alone.
        QTest::newRow("blank name") << "/a/  .Bar"
                                    << ""
                                    << "";
    }
    void namesPickedFiles()
    {
        QFETCH(QString, picked);
        QFETCH(QString, fileName);
        const auto result = pickedProject(picked);
        if (fileName.isEmpty()) {
            QCOMPARE(std::get<QString>(result), "A project needs a name: type one before \".bar\"");
            return;
        }
        const PickedProject project = std::get<PickedProject>(result);
        QCOMPARE(project.fileName, fileName);
        // An added extension has to appear in the path too, not only in the file name, since the
        // main file is created at that path.
        QCOMPARE(project.mainPath, "/a/" + fileName);
        // QTEST compares with the column "name" of the current row.
        QTEST(projectNameOf(project.fileName), "name");
    }

    // Follows one name through its states: nothing there, made by this project, met by a project
    // with another name, without its main file, and picked in another folder. The answer depends
    // on the files left under the working root and on whether the name is the project's own.
    void asksBeforeReplacingAnotherProject()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        const auto picked = [&](const QString &name) {
            return std::get<PickedProject>(pickedProject(projectFolder(working.root) + "/" + name));
        };
        QVERIFY(!overwritesOtherProject(project, picked("Plan.bar")));
        QCOMPARE(newProject(project, picked("Plan.bar")), std::nullopt);
        // The files now exist, but newProject has given the project this very name, so replacing
        // them needs no question.
        QVERIFY(!overwritesOtherProject(project, picked("Plan.bar")));
        project.setFileName("Other.bar");
        QVERIFY(overwritesOtherProject(project, picked("Plan.bar")));
        QVERIFY(QFile::remove(projectFolder(working.root) + "/Plan.bar"));
        QVERIFY(overwritesOtherProject(project, picked("Plan.bar"))); // its companions are left
        // No main file exists at this path. The companions go by the file name under the working
        // root, whatever folder was picked, so those of the first Plan would still be replaced.
        const PickedProject elsewhere{working.documents.path() + "/Plan.bar", "Plan.bar"};
        QVERIFY(overwritesOtherProject(project, elsewhere));
        QCOMPARE(otherProjectQuestion(elsewhere),
                 "The project Plan already exists. Do you want to replace its files?");
    }

    // Everything that belongs to the old design has to go: elements, selection, field names and
    // records. The main file goes where the user picked, the six companions under the working
    // root.
    void newMakesSevenEmptyFilesAndClosesTheDesign()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        const ElementId text = *project.design().insert(ElementKind::Text);
        project.records().setRows({{"", "Name"}, {"1", "a"}});
        project.setFieldList({"Name"});
        const QString mainPath = working.documents.path() + "/Elsewhere.bar";
        QCOMPARE(newProject(project, {mainPath, "Elsewhere.bar"}), std::nullopt);
        QCOMPARE(bytesOf(mainPath), QByteArray());
        for (ProjectFile file : projectFiles) {
            // The main file is checked above at the picked path, outside the project folder.
            if (file != ProjectFile::Main)
                QCOMPARE(bytesOf(companionPath(working.root, file, "Elsewhere.bar")), QByteArray());
        }
        QVERIFY(!project.design().find(text));
        QVERIFY(!project.design().state(ElementKind::Text).isSelected);
        QCOMPARE(project.design().state(ElementKind::Text).selectedIndex, 0);
        QCOMPARE(project.fieldList(), FieldList());
        // The header row stays; the record below it is removed.
        QCOMPARE(project.records().rowCount(), 1);
        QCOMPARE(project.state().name, "Elsewhere");

        // The empty project opens into an empty design.
        project.design().insert(ElementKind::Line);
        const Snapshot before(project);
        QCOMPARE(openedMessage(project, mainPath), QString());
        QVERIFY(project.design().elements().empty());
        // An empty main file carries no values for the canvas, so it keeps the look it had.
        QCOMPARE(project.canvas(), before.canvas);
    }

    // Without the folder 004 one companion cannot be created. The failure must leave the design
    // open and no main file behind, because a main file without its companions would look like a
    // project.
    void aFailedNewKeepsTheDesign()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        project.design().insert(ElementKind::Text);
        QVERIFY(QDir(projectFolder(working.root) + "/004").removeRecursively());
        const std::optional<QString> failure =
            newProject(project, {projectFolder(working.root) + "/Plan.bar", "Plan.bar"});
        QVERIFY(failure && failure->startsWith("The project was not created. The file "));
        QCOMPARE(project.design().elements().size(), size_t(1));
        QVERIFY(!QFile::exists(projectFolder(working.root) + "/Plan.bar"));
    }

    // The new name may be taken over only after the files are written. Were it set before, a
    // failed Save As would leave the project under a name whose files do not exist, and the next
    // plain save would go there.
    void saveAsNamesTheProjectOnlyOnceSaved()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        project.setFileName("Old.bar");
        project.design().insert(ElementKind::Text);
        // The picked path is outside the project folder and has no extension. The save goes by the
        // file name: its main file lands in the project folder.
        const PickedProject picked{working.documents.path() + "/New", "New.bar"};
        QVERIFY(QDir(projectFolder(working.root) + "/000").removeRecursively());
        // A returned value is the failure, so this line expects the save to fail for want of the
        // folder 000.
        QVERIFY(saveProjectAs(project, picked, true, writeTextWorkbook));
        QCOMPARE(project.state().fileName, "Old.bar");
        QVERIFY(QDir().mkpath(projectFolder(working.root) + "/000"));
        QCOMPARE(saveProjectAs(project, picked, true, writeTextWorkbook), std::nullopt);
        QCOMPARE(project.state().name, "New");
        QVERIFY(QFile::exists(projectFolder(working.root) + "/New.bar"));
        QVERIFY(QFile::exists(workbookPath(working.root, "New")));
    }

    // Each is refused before the design is touched, or opens with its notice of the pictures, and
    // no file changes.
    void refusesHostileFiles_data()
    {
        // A row carries the position in the list only, since the entry holds a function that
        // spoils the files and is looked up again in the test.
        QTest::addColumn<int>("which");
        for (size_t which = 0; which < hostileProjects().size(); ++which)
            QTest::newRow(qPrintable(hostileProjects()[which].name)) << int(which);
    }
    void refusesHostileFiles()
    {
        QFETCH(int, which);
        const HostileProject &hostile = hostileProjects()[size_t(which)];
        WorkingRoot working;
        copyFixtureProject(working.root);
        hostile.spoil(working.root);
        // Taken after the files were spoiled and before the Open, so any difference later is the
        // Open's doing.
        const QStringList files = folderFingerprint(working.root);

        Project project;
        project.setWorkingRoot(working.root);
        QVERIFY(project.design().insert(ElementKind::Text));
        project.setFileName("Before.bar");
        const Snapshot before(project);
        const Opened opened = openProject(project, hostileMainPath(working.root));
        // An entry that opens is judged by its notice, any other by its failure. If the outcome is
        // the opposite one, the text is empty and the check of a non-empty message fails.
        const QString shown = QDir::fromNativeSeparators(hostile.opens ? opened.picturesNotice.value_or("")
                                                                       : opened.failure.value_or(""));
        QVERIFY2(shown.contains(hostile.message), qPrintable(shown));
        QCOMPARE(folderFingerprint(working.root), files);
        if (!hostile.opens) {
            QVERIFY2(shown.startsWith("The project cannot be opened: "), qPrintable(shown));
            QVERIFY(Snapshot(project) == before);
            return;
        }
        QCOMPARE(opened.failure, std::nullopt);
        verifyPictures(project.design(), hostile, shown);
        // An empty message is contained in any text, so the check above proves nothing for such an
        // entry; it has to open with no notice at all.
        if (hostile.message.isEmpty()) {
            QCOMPARE(opened.picturesNotice, std::nullopt);
            return;
        }
        // Beside pictures that show, only the bound of them all leaves a picture out; a picture of
        // too many pixels is told from a file that gives none.
        const QString heading =
            hostile.picture.isValid() ? "these pictures go beyond the 512 MB that the pictures of a design may "
                                        "take together; "
            : hostile.message.contains("pixels that a picture may have")
                ? "these pictures are larger than a picture may be; "
                : "these files cannot be read as pictures; ";
        QVERIFY2(shown.startsWith("The project was opened, but " + heading +
                                  "their images are shown without them:\n"),
                 qPrintable(shown));
    }

    // In a process that has too little memory left for a picture that fits the design's bound, the
    // picture is said to need more memory, not to be damaged.
    void tellsALackOfMemoryFromDamage()
    {
        WorkingRoot working;
        copyFixtureProject(working.root);
        // Picked by name, so the list of hostile projects can be reordered, but the name here must
        // follow if the entry is renamed.
        const auto &hostile =
            *std::ranges::find(hostileProjects(), "one picture named by eight images", &HostileProject::name);
        hostile.spoil(working.root);
        QProcess child;
        // The limit on address space holds for a whole process, and lowering it here would starve
        // the tests that follow. The child is this same program, started with the argument that
        // main looks for.
        child.start(QCoreApplication::applicationFilePath(), {"--open-in-little-memory", working.root});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // The size in the message follows from the picture: 8192 × 8192 are 67108864 pixels, and
        // at 8 bytes each they take 512 MB, four times what the child may add. Eight images name
        // the file, but it is listed once.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
                 "The project was opened, but these files cannot be read as pictures; their images are shown "
                 "without them:\n" +
                     working.root +
                     "/pictures/deep.png (there is not enough memory for its 8192 × 8192 pixels, 512 MB once "
                     "decoded)");
    }

    // A second Open lets the pictures of the design that it closes go before it decodes its own, so
    // that it never holds both.
    void aSecondOpenHoldsOneDesignsPictures()
    {
        WorkingRoot working;
        copyFixtureProject(working.root);
        // Each picture takes 4096 × 4096 × 4 bytes, which is 64 MB, and the eight together 512 MB.
        const auto &hostile = *std::ranges::find(
            hostileProjects(), "eight different pictures of 4096 × 4096 pixels", &HostileProject::name);
        hostile.spoil(working.root);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--open-twice-in-little-memory", working.root});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // With the first 512 MB still held, the second Open would have 256 MB for pictures that
        // need 512 and would have to give a notice. Letting them go first leaves about 768 MB.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), "no notice");
    }

    // Both kinds of picture fault in one notice.
    void tellsMissingPicturesFromFilesThatAreNone()
    {
        WorkingRoot working;
        copyFixtureProject(working.root);
        const QString gone = working.root + "/gone.png";
        const QString text = working.root + "/notes.png";
        // The name ends in .png but the content is plain text, so the file is found and fails only
        // when it is decoded.
        writeBytes(text, "some notes");
        writeBytes(projectFolder(working.root) + "/001/" + fixtureName,
                   "\"1\",\"1\",\"0\",\"50\",\"495\",\"735\",\"1\",\"" + text.toUtf8() +
                       "\",\"1\",\"Image(1)\"\r\n" + "\"1\",\"2\",\"0\",\"50\",\"495\",\"735\",\"1\",\"" +
                       gone.toUtf8() + "\",\"1\",\"Image(2)\"\r\n");
        Project project;
        project.setWorkingRoot(working.root);
        // The groups come in a fixed order, absent files before unreadable ones, although the
        // unreadable one belongs to the first record. Only the second group gives a reason behind
        // each path.
        QCOMPARE(
            openProject(project, hostileMainPath(working.root)).picturesNotice,
            "The project was opened, but these pictures cannot be found; their images are shown without "
            "them:\n" +
                gone +
                "\n\nAnd these files cannot be read as pictures; their images are shown without them:\n" +
                text + " (not a picture)");
    }

    // The geometry's fields are numbers, but go back into the file as they were read.
    void keepsTheGeometryAsItsFileGaveIt()
    {
        WorkingRoot working;
        copyFixtureProject(working.root);
        // The last eight of the 23 fields are the geometry, written in unusual but valid ways: a
        // leading zero, signed zeros, a space, spare decimals and an exponent. "5,7E2" is 5.7 ×
        // 100, the label height of 570. The eight fields before them are the texts of the panel.
        const QByteArray main =
            "\"1\",\"3231,496\",\"5952,756\",\"120\",\"1620\",\"Verdadero\",\"20\",\"5\",\"2\",\"57\","
            "\"105\",\"6\","
            "\"0\",\"0\",\"0\",\"06\",\"0,0\",\"-0\",\"+0\",\"2,0\",\" 5\",\"1050,00\",\"5,7E2\"\r\n";
        writeBytes(hostileMainPath(working.root), main);
        Project project;
        project.setWorkingRoot(working.root);
        QCOMPARE(openedMessage(project, hostileMainPath(working.root)), QString());
        QCOMPARE(project.sheet().topMargin, 6);
        QCOMPARE(project.sheet().columns, 2);
        QCOMPARE(project.sheet().rows, 5);
        QCOMPARE(project.sheet().labelHeight, 570);
        QCOMPARE(saveProject(project, {fixtureName}, writeTextWorkbook), std::nullopt);
        // A value that has not changed is written with its old text. Writing the number afresh
        // would turn "06" into "6" and alter a file the user did not edit.
        QCOMPARE(bytesOf(hostileMainPath(working.root)), main);

        project.sheet().topMargin = 7.5;
        project.sheet().rows = 6;
        QCOMPARE(saveProject(project, {fixtureName}, writeTextWorkbook), std::nullopt);
        QByteArray changed = main;
        // Only the two edited values take the plain form. The search for the rows includes the
        // space inside the quotes, so it does not touch the panel's "5", which stays although the
        // sheet now has 6 rows.
        changed.replace("\"06\"", "\"7,5\"").replace("\" 5\"", "\"6\"");
        QCOMPARE(bytesOf(hostileMainPath(working.root)), changed);
    }

    // As many records and names as the files hold, each value as long as a text box holds.
    void readsUpToTheBounds()
    {
        ProjectTexts texts;
        for (int index = 1; index <= Design::largestIndex; ++index)
            textOf(texts, ProjectFile::Line) +=
                "\"1\",\"" + QByteArray::number(index) + "\",\"0\",\"0\",\"0\",\"0\"\r\n";
        for (int name = 0; name < largestFieldCount; ++name)
            textOf(texts, ProjectFile::FieldList) += "Name\r\n";
        const QString caption(RecordLimits().valueLength, 'x');
        textOf(texts, ProjectFile::Text) =
            "\"1\",\"1\",\"0\",\"0\",\"255\",\"495\",\"1\",\"3\",\"Segoe UI\",\"0\",\"8,25\","
            "\"Falso\",\"Falso\",\"Falso\",\"" +
            caption.toUtf8() + "\",\"Text(1)\"\r\n";
        const auto parsed = parseProject(texts);
        QVERIFY(std::holds_alternative<ProjectContent>(parsed));
        const ProjectContent &content = std::get<ProjectContent>(parsed);
        // All the lines and the single text.
        QCOMPARE(content.elements.size(), size_t(Design::largestIndex + 1));
        // The texts come before the lines in the parsed content, whatever order the files were
        // filled in.
        QCOMPARE(std::get<TextRecord>(content.elements.front()).caption, caption);
        QCOMPARE(content.fieldNames.size(), largestFieldCount);
    }

    // What the files cannot hold is not written.
    void refusesToSaveWhatCannotBeOpened()
    {
        Project project;
        QCOMPARE(std::get<QString>(projectTexts(project, FieldList(largestFieldCount + 1, "Name"))),
                 "The project cannot be saved: it has more than 16384 field names, the most columns a "
                 "worksheet has");
        QVERIFY(std::holds_alternative<ProjectTexts>(
            projectTexts(project, FieldList(largestFieldCount, "Name"))));
        for (int index = 1; index <= 600; ++index) {
            TextRecord text;
            text.index = index;
            // Each caption is within the bound for one value, as readsUpToTheBounds shows; it is
            // their sum that goes beyond the file's. An omega takes two bytes in UTF-8, so the
            // bound has to be reckoned in bytes and not in characters.
            text.caption = QString(RecordLimits().valueLength, QChar(0x3A9)); // two bytes each
            project.design().add(text);
        }
        QCOMPARE(
            std::get<QString>(projectTexts(project, {})),
            "The project cannot be saved: its texts would take more than 32 MB, the most one of its files "
            "may hold");
    }

    void refusesToSaveAnElementThatIsGone()
    {
        WorkingRoot working;
        Project project;
        project.setWorkingRoot(working.root);
        project.design().insert(ElementKind::Text);
        // Writes into the list of indices directly, past the design's own methods, to make a state
        // that they would not: an index without its element. The save has to name it, since
        // skipping it would lose the record silently.
        project.design().state(ElementKind::Barcode).indices.append(7);
        QCOMPARE(saveProject(project, {"Plan.bar"}, writeTextWorkbook),
                 "The project cannot be saved: Barcode(7) is listed but does not exist");
        QCOMPARE(QDir(projectFolder(working.root)).entryList(QDir::Files), QStringList());
    }

    // A folder cannot be replaced by a file, so the save has to find it before it moves anything.
    // The fingerprint shows that the folder with its content and the other files stay as they
    // were.
    void aFolderInPlaceOfAFileStopsTheSave()
    {
        WorkingRoot working;
        copyFixtureProject(working.root);
        const QString lines = projectFolder(working.root) + "/003/" + fixtureName;
        QVERIFY(QFile::remove(lines) && QDir().mkpath(lines + "/inside"));
        const QStringList files = folderFingerprint(working.root);
        Project project;
        project.setWorkingRoot(working.root);
        project.design().insert(ElementKind::Line);
        const std::optional<QString> failure = saveProject(project, {fixtureName}, writeTextWorkbook);
        QVERIFY(failure);
        QCOMPARE(QDir::fromNativeSeparators(*failure), "The project was not saved. The file " + lines +
                                                           " cannot be written: a folder stands there");
        QCOMPARE(folderFingerprint(working.root), files);
    }

    // An ".old" whose file is missing is the only copy of that file: a save that fails after it has
    // begun to write keeps it, as it keeps everything else.
    void aFailedSaveKeepsTheOnlyCopyOfAFile_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("folderAtTheWorkbooksNew"); // else the workbook cannot be written
        // Three places for the absent file, each with two ways to fail: six rows. They cover a
        // companion, the main file and the workbook.
        for (const char *missing : {"project/002/Etiqueta.bar", "project/Etiqueta.bar", "Excel/Etiqueta.xlsx"}) {
            QTest::addRow("%s, and a folder at the workbook's .new", missing) << missing << true;
            QTest::addRow("%s, and a workbook that cannot be written", missing) << missing << false;
        }
    }
    void aFailedSaveKeepsTheOnlyCopyOfAFile()
    {
        QFETCH(QString, missing);
        QFETCH(bool, folderAtTheWorkbooksNew);
        WorkingRoot working;
        copyFixtureProject(working.root);
        writeBytes(workbookPath(working.root, "Etiqueta"), "old workbook");
        const QString only = working.root + '/' + missing;
        // Makes the state a killed save can leave: the file has been moved aside and nothing
        // stands in its place. Deleting the ".old" as debris would now lose the content for good.
        QVERIFY(QFile::rename(only, only + ".old"));
        if (folderAtTheWorkbooksNew)
            QVERIFY(QDir().mkpath(workbookPath(working.root, "Etiqueta") + ".new/inside"));
        const QStringList files = folderFingerprint(working.root);
        Project project;
        project.setWorkingRoot(working.root);
        project.design().insert(ElementKind::Line);
        const auto refuse = [](const QString &, const FieldList &) { return std::optional<QString>("no room"); };
        const std::optional<QString> failure = folderAtTheWorkbooksNew
                                                   ? saveProject(project, {fixtureName}, writeTextWorkbook)
                                                   : saveProject(project, {fixtureName}, refuse);
        QVERIFY(failure && failure->startsWith("The project was not saved. "));
        // The same fingerprint means both that the ".old" is still there and that the failed save
        // left no new file in the place of the absent one.
        QCOMPARE(folderFingerprint(working.root), files);
    }

    // What writes cut short left beside the files, of this project or of another: the next Open and
    // the next save remove this project's, the next start those of every project, and none of them
    // anything else. An ".old" whose file is missing is the only copy of that file.
    void removesOnlyWhatWritesLeft_data()
    {
        QTest::addColumn<QString>("leftover"); // in the working root
        QTest::addColumn<QString>("kind");     // "file", "link" (to a file outside) or "folder"
        QTest::addColumn<QString>("missing");  // a file of the project that is gone, if any
        QTest::addColumn<QStringList>("removedBy");
        const QStringList all{"Open", "save", "start"};
        const QStringList start{"start"};
        // The defaults describe the usual row, a plain file with nothing gone from the project. An
        // empty list of triggers says that the leftover has to survive all three.
        const auto row = [](const char *name, const QString &leftover, const QStringList &removedBy,
                            const QString &kind = "file", const QString &missing = {}) {
            QTest::newRow(name) << leftover << kind << missing << removedBy;
        };
        row("a companion's .new", "project/005/Etiqueta.bar.new", all);
        row("the main file's .new", "project/Etiqueta.bar.new", all);
        row("the workbook's .new", "Excel/Etiqueta.xlsx.new", all);
        row("the record's .new", "project/Etiqueta.bar.saving.new", all);
        row("an .old beside its file", "project/002/Etiqueta.bar.old", all);
        row("the workbook's .old beside it", "Excel/Etiqueta.xlsx.old", all);
        row("a temporary of the data panel's workbook", "Excel/.Etiqueta.xlsx.writing.AbCdEf", all);
        row("a temporary of a save's workbook", "Excel/.Etiqueta.xlsx.new.writing.QwErTz", all);
        // A save writes the file afresh.
        row("an .old whose file is missing", "project/002/Etiqueta.bar.old", {"save"}, "file",
            "project/002/Etiqueta.bar");

        // Open and save keep to the files of the project at hand. Those of others are left to the
        // start, because no Open of that other project may ever come.
        row("another project's .new", "project/003/Other.bar.new", start);
        row("another project's record's .new", "project/Other.BAR.saving.new", start);
        row("a temporary of a project with no files", "Excel/.Other.xlsx.new.writing.AbCdEf", start);
        row("the workbook's .new of a project with no files", "Excel/Other.xlsx.new", start);
        // The name differs from this project's in its first letter alone. Case counts, so Open and
        // save take it for another project's file.
        row("a temporary of another project's workbook", "Excel/.etiqueta.xlsx.writing.AbCdEf", start);
        // No trigger may remove it, not even the start: without its workbook it is the only copy.
        row("another workbook's .old whose workbook is missing", "Excel/Other.xlsx.old", {});

        // From here on the names come close to those of the writes but miss them in one point: the
        // part ".writing.", exactly six ASCII letters, the leading dot, a known extension or the
        // right folder. They may be a user's own files, so the match has to be exact.
        row("a copy named with six letters after the workbook's name", "Excel/.Etiqueta.xlsx.backup", {});
        row("a temporary's name with a digit", "Excel/.Etiqueta.xlsx.writing.AbC1Ef", {});
        row("a temporary's name with a letter beyond ASCII", "Excel/.Etiqueta.xlsx.writing.AbCdÉf", {});
        row("a temporary's name with five letters", "Excel/.Etiqueta.xlsx.writing.AbCdE", {});
        row("a temporary's name with seven letters", "Excel/.Etiqueta.xlsx.writing.AbCdEfG", {});
        row("a temporary's name not hidden", "Excel/Etiqueta.xlsx.writing.AbCdEf", {});
        row("a temporary of an .old", "Excel/.Etiqueta.xlsx.old.writing.AbCdEf", {});
        row("a user's .new among the projects", "project/notes.new", {});
        row("a user's .new among the workbooks", "Excel/notes.new", {});
        row("the .new of a file that is no project's", "project/004/Etiqueta.txt.new", {});
        row("a .new outside the working folders", "Etiqueta.bar.new", {});
        // The name fits to the letter, but a write leaves plain files. A link or a folder of that
        // name has to stay.
        row("a link named as a temporary", "Excel/.Etiqueta.xlsx.writing.AbCdEf", {}, "link");
        row("a folder named as a temporary", "Excel/.Etiqueta.xlsx.new.writing.AbCdEf", {}, "folder");
        // A save stops at it.
        row("a folder named as a .new", "project/005/Etiqueta.bar.new", {}, "folder");
    }
    void removesOnlyWhatWritesLeft()
    {
        QFETCH(QString, leftover);
        QFETCH(QString, kind);
        QFETCH(QString, missing);
        QFETCH(QStringList, removedBy);
        // Each trigger gets a fresh root, since the one before it may have removed the leftover
        // already.
        for (const QString trigger : {"Open", "save", "start"}) {
            WorkingRoot working;
            copyFixtureProject(working.root);
            writeBytes(workbookPath(working.root, "Etiqueta"), "old workbook");
            // Comes before the leftover is placed, so a row about an ".old" starts with that copy
            // alone.
            if (!missing.isEmpty())
                QVERIFY(QFile::remove(working.root + '/' + missing));
            const QString outside = working.documents.filePath("outside");
            writeBytes(outside, "kept");
            place(working.root + '/' + leftover, kind, outside);
            const QStringList before = folderFingerprint(working.root);

            runAfterKill(trigger, working.root);
            const bool removed = removedBy.contains(trigger);
            QVERIFY2(present(working.root + '/' + leftover) != removed, qPrintable(trigger));
            // A save rewrites the project's files, so its folder cannot be compared as a whole.
            // For Open and start it can: nothing but the leftover may differ, and nothing at all
            // if it was to stay.
            if (trigger != "save")
                QCOMPARE(folderFingerprint(working.root), removed ? without(before, leftover) : before);
            // Also shows that nothing was written or deleted through the link to this file.
            QCOMPARE(bytesOf(outside), "kept");
        }
    }

    // A save that cannot be finished, under this file name or under another that shares the
    // workbook: Open and the start leave everything as it lies, what writes left too, for the next
    // try.
    void touchesNothingWhileASaveIsLeftToFinish_data()
    {
        QTest::addColumn<QString>("fileName"); // of the save left to finish
        QTest::addColumn<QString>("trigger");
        for (const char *trigger : {"Open", "start"}) {
            QTest::addRow("this project's, at %s", trigger) << fixtureName << trigger;
            QTest::addRow("the same workbook's under another case, at %s", trigger)
                << "Etiqueta.BAR" << trigger;
        }
    }
    void touchesNothingWhileASaveIsLeftToFinish()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, trigger);
        WorkingRoot working;
        copyFixtureProject(working.root);
        writeBytes(workbookPath(working.root, "Etiqueta"), "old workbook");
        // The old texts cannot be moved back: a folder stands in their place.
        const QString texts = companionPath(working.root, ProjectFile::Text, fileName);
        // The result is ignored: under the name "Etiqueta.BAR" there may be no such file to
        // remove.
        QFile::remove(texts);
        writeBytes(texts + ".old", "old texts");
        // The folder is not empty, so moving the old texts back over it cannot succeed and the
        // save stays unfinished.
        QVERIFY(QDir().mkpath(texts + "/inside"));
        // The record's first line says what to do, and each further line names a file relative to
        // the project folder. Here it asks to undo a single move, the one that the folder blocks.
        writeBytes(projectFolder(working.root) + '/' + fileName + ".saving",
                   "undo\n1 005/" + fileName.toUtf8() + '\n');
        // Leftovers that an Open or a start would otherwise remove, as removesOnlyWhatWritesLeft
        // shows. While a save is unfinished they may still be needed, so the clean-up has to wait.
        for (const QString left :
             {"project/Etiqueta.bar.new", "project/000/Etiqueta.bar.old", "Excel/Etiqueta.xlsx.new",
              "Excel/.Etiqueta.xlsx.writing.AbCdEf", "Excel/.Etiqueta.xlsx.new.writing.AbCdEf"})
            writeBytes(working.root + '/' + left, "left");
        const QStringList before = folderFingerprint(working.root);

        runAfterKill(trigger, working.root);
        QCOMPARE(folderFingerprint(working.root), before);
    }

    // A save killed as it moved its files over the old ones, after the first three: the next Open,
    // or the next start, makes the rest of the moves, or undoes the three, as its record says.
    void finishesAnInterruptedSave_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<bool>("atStart");
        QTest::newRow("made on Open") << QByteArray("commit") << false;
        QTest::newRow("undone on Open") << QByteArray("undo") << false;
        QTest::newRow("made at start") << QByteArray("commit") << true;
        QTest::newRow("undone at start") << QByteArray("undo") << true;
    }
    // Builds the half-finished state by hand, since a process cannot be killed at a chosen move.
    // After the Open the files have to be all new or all old; a mixture would be a project that
    // nobody saved.
    void finishesAnInterruptedSave()
    {
        WorkingRoot working, other;
        copyFixtureProject(working.root);
        writeBytes(workbookPath(working.root, "Etiqueta"), "old workbook");
        Project changed;
        changed.setWorkingRoot(working.root);
        QCOMPARE(openedMessage(changed, hostileMainPath(working.root)), QString());
        changed.design().insert(ElementKind::Shape);
        // The changed design is saved to a second root, which yields a full set of new files while
        // the old set in the first root stays untouched.
        changed.setWorkingRoot(other.root);
        QCOMPARE(saveProject(changed, {fixtureName}, writeTextWorkbook), std::nullopt);

        // Both lists come from the same function with the same file name, so equal positions mean
        // the same file in the two roots.
        const QStringList paths = savedPaths(working.root, fixtureName);
        const QStringList newPaths = savedPaths(other.root, fixtureName);
        QList<QByteArray> oldFiles, newFiles;
        QFETCH(QByteArray, state);
        QByteArray record = state + '\n';
        for (qsizetype file = 0; file < paths.size(); ++file) {
            oldFiles.append(bytesOf(paths[file]));
            newFiles.append(bytesOf(newPaths[file]));
            // The first three files are already replaced, with the old one beside them as ".old".
            // The others still have their old content, with the new one waiting as ".new".
            const bool moved = file < 3;
            if (moved)
                QVERIFY(QFile::rename(paths[file], paths[file] + ".old"));
            writeBytes(moved ? paths[file] : paths[file] + ".new", newFiles.last());
            // Every file is listed, moved or not, so whoever finishes the save has to tell from
            // the folder which moves were made.
            record += "1 " + QDir(projectFolder(working.root)).relativeFilePath(paths[file]).toUtf8() + '\n';
        }
        writeBytes(projectFolder(working.root) + "/" + fixtureName + ".saving", record);

        QFETCH(bool, atStart);
        // With atStart the repair is done here and the Open below finds a finished project;
        // without it the Open has to do the repair before it reads.
        if (atStart)
            finishInterruptedSaves(working.root);
        Project project;
        project.setWorkingRoot(working.root);
        QCOMPARE(openedMessage(project, hostileMainPath(working.root)), QString());
        QList<QByteArray> files;
        for (const QString &path : paths)
            files.append(bytesOf(path));
        QCOMPARE(files, state == "commit" ? newFiles : oldFiles);
        // The fixture has one shape and the interrupted save added another. The count shows that
        // the design was read after the repair and not from the half-moved files.
        QCOMPARE(project.design().state(ElementKind::Shape).indices.size(), state == "commit" ? 2 : 1);
        // A finished or undone save leaves none of its traces, the record included. The colon in
        // the pattern ends the path in a fingerprint entry, so the endings match only at the end
        // of a name.
        const QStringList left =
            folderFingerprint(working.root).filter(QRegularExpression(R"(\.(new|old|saving):)"));
        QCOMPARE(left, QStringList());
    }
};

// The child modes are handled before the application object and Qt Test exist, as Qt Test would
// take the extra arguments for its own and refuse them. It also keeps the child's standard output
// free of anything but the message.
int main(int argc, char **argv)
{
    // 128 MB beyond what it holds, a quarter of what the picture named by eight images takes once
    // decoded; or a second Open of the eight different pictures, which take all of a design's
    // room, with 256 MB beyond what the first left, half of what they take.
    if (argc == 3 && QByteArray(argv[1]) == "--open-in-little-memory")
        return openInLittleMemory(QString::fromLocal8Bit(argv[2]), false);
    // The flag makes the child open the project once without a limit and set the limit only after
    // that.
    if (argc == 3 && QByteArray(argv[1]) == "--open-twice-in-little-memory")
        return openInLittleMemory(QString::fromLocal8Bit(argv[2]), true);
    QCoreApplication application(argc, argv);
    ProjectFilesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "ProjectFilesTest.moc"
