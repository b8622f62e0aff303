#include "support/HostileProjects.h"

#include "canvas/Design.h"
#include "project/ProjectFiles.h"
#include "project/WorkingFolders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>
#include <zlib.h>

#include <array>

namespace {

const QString fixtureRoot = FIXTURES_FOLDER "/QuorvadineEx";
constexpr qint64 megabyte = 1 << 20;
constexpr int fixtureElements = 6; // two texts, and one element of each other kind

QString pathOf(const QString &root, ProjectFile file)
{
    return projectPaths({root, projectFolder(root), hostileFileName})[size_t(file)];
}

// The file takes `size` bytes on its disk: the head, then a hole that reads as NUL bytes.
void writeFile(const QString &path, const QByteArray &head, qint64 size = 0)
{
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size() ||
        (size > head.size() && !file.resize(size)))
        qFatal("%s cannot be written", qPrintable(path));
}

QByteArray repeated(const QByteArray &line, int count)
{
    QByteArray text;
    text.reserve(line.size() * count);
    for (int each = 0; each < count; ++each)
        text += line;
    return text;
}

void makeFifo(const QString &path)
{
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("no FIFO %s", qPrintable(path));
}

void makeLink(const QString &target, const QString &path)
{
    QFile::remove(path);
    if (!QFile::link(target, path))
        qFatal("no link %s", qPrintable(path));
}

QByteArray lineRecord(const QByteArray &index, const QByteArray &x1)
{
    return "\"1\",\"" + index + "\",\"" + x1 + "\",\"300\",\"200\",\"400\"\r\n";
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray length(4, 0);
    qToBigEndian(quint32(data.size()), length.data());
    QByteArray crc(4, 0);
    qToBigEndian(crc32(type + data), crc.data());
    return length + type + data + crc;
}

// The zlib stream of that many copies of the row, compressed as they come, so that the hundreds of
// megabytes of a large picture never lie in memory.
QByteArray compressedRows(const QByteArray &row, quint32 rows)
{
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        qFatal("no zlib stream");
    QByteArray compressed;
    std::array<char, 1 << 16> buffer;
    for (quint32 each = 0; each <= rows; ++each) {
        const bool last = each == rows;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = last ? 0 : uInt(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(buffer.data(), qsizetype(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

} // namespace

QByteArray pngOf(quint32 width, quint32 height, quint8 bitDepth, quint8 colourType, quint32 rows)
{
    QByteArray header(13, 0);
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    const int channels = colourType == 2 ? 3 : 1;
    const QByteArray row(1 + int((qint64(width) * channels * bitDepth + 7) / 8), 0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", compressedRows(row, rows)) + pngChunk("IEND", {});
}

namespace {

// The same picture in another file: a comment stands before its end.
QByteArray withComment(const QByteArray &png, const QByteArray &comment)
{
    const qsizetype end = png.size() - 12;
    return png.first(end) + pngChunk("tEXt", QByteArray("Comment", 8) + comment) + png.sliced(end);
}

// 8192 × 8192 pixels of 16 bits a channel, which alone take the 512 MB that the pictures of a
// design may take together. Made once, as it takes most of a second.
const QByteArray &deepestPicture()
{
    static const QByteArray png = pngOf(8192, 8192, 16, 2, 8192);
    return png;
}

// 8192 × 8192 pixels of 8 bits a channel, 256 MB once decoded.
const QByteArray &largePicture()
{
    static const QByteArray png = pngOf(8192, 8192, 8, 2, 8192);
    return png;
}

// The same bytes at every run.
QByteArray randomBytes(int count)
{
    QRandomGenerator random(7);
    QByteArray bytes(count, 0);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Grey, one bit a pixel, and its first row alone.
QByteArray pngOfSize(quint32 width, quint32 height)
{
    return pngOf(width, height, 1, 0, 1);
}

// The image file holds an image for each path, from Image(1) on, each naming the picture there.
void writeImages(const QString &root, const QStringList &paths)
{
    QByteArray images;
    for (qsizetype at = 0; at < paths.size(); ++at) {
        const QByteArray index = QByteArray::number(at + 1);
        images += "\"1\",\"" + index + "\",\"0\",\"50\",\"495\",\"735\",\"1\",\"" +
                  QFile::encodeName(paths[at]) + "\",\"1\",\"Image(" + index + ")\"\r\n";
    }
    writeFile(pathOf(root, ProjectFile::Image), images);
}

// The image file names one picture, at a path that the case makes.
HostileProject pictureCase(const QString &name, const QString &fileName,
                           const std::function<void(const QString &path)> &make, const QString &why)
{
    const auto spoil = [fileName, make](const QString &root) {
        const QString path = fileName.startsWith('/') ? fileName : root + "/pictures/" + fileName;
        QDir().mkpath(root + "/pictures");
        if (!fileName.startsWith('/'))
            make(path);
        writeImages(root, {path});
    };
    return {name, spoil, why.isEmpty() ? QString() : fileName + " (" + why + ")", true, fixtureElements};
}

// The one file is decoded once, and the eight images share its pixels.
HostileProject pictureOfEightImages()
{
    const auto spoil = [](const QString &root) {
        const QString path = root + "/pictures/deep.png";
        QDir().mkpath(root + "/pictures");
        writeFile(path, deepestPicture());
        writeImages(root, QStringList(8, path));
    };
    return {.name = "one picture named by eight images",
            .spoil = spoil,
            .message = {},
            .opens = true,
            .elements = fixtureElements - 1 + 8,
            .picture = {8192, 8192},
            .showing = 8,
            .shared = true};
}

// Two of them take the 512 MB that a design's pictures may take, and the fourteen after them are
// refused from their headers.
HostileProject picturesBeyondTheirBound()
{
    const auto spoil = [](const QString &root) {
        QDir().mkpath(root + "/pictures");
        QStringList paths;
        for (int each = 1; each <= 16; ++each) {
            paths.append(QString("%1/pictures/large-%2.png").arg(root).arg(each, 2, 10, QChar('0')));
            writeFile(paths.last(), withComment(largePicture(), QByteArray::number(each)));
        }
        writeImages(root, paths);
    };
    return {.name = "sixteen different pictures of 8192 × 8192 pixels",
            .spoil = spoil,
            .message = "pictures/large-16.png (8192 × 8192 pixels take 256 MB once decoded, more than the 0 "
                       "bytes left)",
            .opens = true,
            .elements = fixtureElements - 1 + 16,
            .picture = {8192, 8192},
            .showing = 2};
}

// Eight pictures of 64 MB each once decoded, which fill the room that a design's pictures have
// exactly: all of them show.
HostileProject picturesFillingTheirRoom()
{
    const auto spoil = [](const QString &root) {
        QDir().mkpath(root + "/pictures");
        static const QByteArray png = pngOf(4096, 4096, 8, 2, 4096);
        QStringList paths;
        for (int each = 1; each <= 8; ++each) {
            paths.append(QString("%1/pictures/square-%2.png").arg(root).arg(each));
            writeFile(paths.last(), withComment(png, QByteArray::number(each)));
        }
        writeImages(root, paths);
    };
    return {.name = "eight different pictures of 4096 × 4096 pixels",
            .spoil = spoil,
            .message = {},
            .opens = true,
            .elements = fixtureElements - 1 + 8,
            .picture = {4096, 4096},
            .showing = 8};
}

std::vector<HostileProject> fileCases()
{
    const auto spoilWith = [](ProjectFile file, const QByteArray &head, qint64 size = 0) {
        return [=](const QString &root) { writeFile(pathOf(root, file), head, size); };
    };
    // Made only when the case is built, so that the list of cases holds no file of megabytes.
    const auto spoilMaking = [](ProjectFile file, const std::function<QByteArray()> &make) {
        return [=](const QString &root) { writeFile(pathOf(root, file), make()); };
    };
    const QByteArray mainRecord =
        "\"1\",\"3231,496\",\"5952,756\",\"120\",\"1620\",\"Verdadero\",\"20\",\"5\",\"2\","
        "\"57\",\"105\",\"6\",\"0\",\"0\",\"0\",\"6\",\"0\",\"0\",\"0\",\"2\",\"5\",\"1050\",\"570\"\r\n";
    const QString notRegular = " is not a regular file";
    return {
        {"FIFO for a companion file", [](const QString &root) { makeFifo(pathOf(root, ProjectFile::Shape)); },
         "002/Etiqueta.bar" + notRegular},
        {"link to /dev/zero",
         [](const QString &root) { makeLink("/dev/zero", pathOf(root, ProjectFile::Text)); },
         "005/Etiqueta.bar" + notRegular},
        {"link loop for a companion file",
         [](const QString &root) {
             makeLink(pathOf(root, ProjectFile::Image) + ".loop", pathOf(root, ProjectFile::Image));
             makeLink(pathOf(root, ProjectFile::Image), pathOf(root, ProjectFile::Image) + ".loop");
         },
         "001/Etiqueta.bar cannot be read (Too many levels of symbolic links)"},
        {"link loop for the main file",
         [](const QString &root) {
             makeLink(pathOf(root, ProjectFile::Main), pathOf(root, ProjectFile::Main));
         },
         "project/Etiqueta.bar cannot be read (Too many levels of symbolic links)"},
        {"folder for the main file",
         [](const QString &root) {
             QFile::remove(pathOf(root, ProjectFile::Main));
             QDir().mkpath(pathOf(root, ProjectFile::Main));
         },
         "project/Etiqueta.bar" + notRegular},
        {"main file of 200 MB", spoilWith(ProjectFile::Main, mainRecord, 200 * megabyte),
         "project/Etiqueta.bar is larger than 1 MB, the most that its one record takes"},
        {"main file in UTF-16",
         spoilWith(ProjectFile::Main,
                   "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(QString(mainRecord).utf16()),
                                           mainRecord.size() * 2)),
         "project/Etiqueta.bar: it is not text in UTF-8 or Windows-1252"},
        {"field list in UTF-16 without its mark",
         spoilWith(ProjectFile::FieldList, QByteArray("C\0o\0d\0e\0\r\0\n\0", 12)),
         "004/Etiqueta.bar: it is not text in UTF-8 or Windows-1252"},
        {"main file of two records", spoilWith(ProjectFile::Main, mainRecord + mainRecord),
         "project/Etiqueta.bar, line 2: the file holds more than one record"},
        {"record of 10 million fields",
         spoilMaking(ProjectFile::Line, [] { return "\"1\"" + QByteArray(10'000'000, ','); }),
         "003/Etiqueta.bar, line 1: the record has more than 6 fields"},
        {"unclosed quote of 200 MB", spoilWith(ProjectFile::Text, "\"1\",\"", 200 * megabyte),
         "005/Etiqueta.bar is larger than 32 MB, the most that a project file may hold"},
        {"unclosed quote of 30 MB", spoilWith(ProjectFile::Text, "\"1\",\"", 30 * megabyte),
         "005/Etiqueta.bar, line 1: a value is longer than 32767 characters"},
        {"index of 2^31", spoilWith(ProjectFile::Line, lineRecord("2147483648", "100")),
         "003/Etiqueta.bar, line 1: field 2 is not an index from 1 to 32767: \"2147483648\""},
        {"number of 10000 digits", spoilWith(ProjectFile::Line, lineRecord("1", "1" + QByteArray(9999, '0'))),
         "003/Etiqueta.bar, line 1: field 3 is not a number of at most 40 characters"},
        {"32768 records",
         spoilMaking(ProjectFile::Line, [] { return repeated(lineRecord("1", "100"), 32768); }),
         "003/Etiqueta.bar, line 32768: the file holds more than 32767 records"},
        {"a million field names",
         spoilMaking(ProjectFile::FieldList, [] { return repeated("Name\r\n", 1'000'000); }),
         "004/Etiqueta.bar, line 16385: the field list holds more than 16384 names"},
        {"a field name of 40000 characters",
         spoilWith(ProjectFile::FieldList, QByteArray(40'000, 'N') + "\r\n"),
         "004/Etiqueta.bar, line 1: a name is longer than 32767 characters"},
    };
}

HostileProject withPicture(HostileProject opened, QSize picture)
{
    opened.picture = picture;
    return opened;
}

std::vector<HostileProject> pictureCases()
{
    return {
        pictureCase(
            "folder for a picture", "folder.png", [](const QString &path) { QDir().mkpath(path); },
            "not a regular file"),
        pictureCase("FIFO for a picture", "fifo.png", makeFifo, "not a regular file"),
        pictureCase(
            "/dev/zero for a picture", "zero.png", [](const QString &path) { makeLink("/dev/zero", path); },
            "not a regular file"),
        pictureCase("/proc/self/mem for a picture", "/proc/self/mem", {},
                    "it cannot be read: Input/output error"),
        pictureCase(
            "picture of 60000 × 60000 pixels", "huge.png",
            [](const QString &path) { writeFile(path, pngOfSize(60000, 60000)); },
            "60000 × 60000 pixels, more than the 67108864 pixels that a picture may have"),
        pictureCase(
            "picture of one column more than 8192 × 8192 pixels", "wide.png",
            [](const QString &path) { writeFile(path, pngOfSize(8193, 8192)); },
            "8193 × 8192 pixels, more than the 67108864 pixels that a picture may have"),
        withPicture(pictureCase("picture of 20000 × 1000 pixels", "banner.png",
                                [](const QString &path) { writeFile(path, pngOf(20000, 1000, 1, 0, 1000)); },
                                {}),
                    {20000, 1000}),
        pictureCase(
            "picture damaged after its header", "cut.png",
            [](const QString &path) { writeFile(path, pngOf(400, 300, 8, 2, 10)); },
            "its PNG picture is damaged or incomplete"),
        pictureCase(
            "PNG signature and random bytes", "noise.png",
            [](const QString &path) {
                writeFile(path, QByteArray("\x89PNG\r\n\x1a\n", 8) + randomBytes(4096));
            },
            "its PNG picture is damaged or incomplete"),
        withPicture(pictureCase("picture of an A4 page at 600 dpi", "page.png",
                                [](const QString &path) { writeFile(path, pngOf(4960, 7016, 8, 2, 7016)); },
                                {}),
                    {4960, 7016}),
        pictureOfEightImages(),
        picturesBeyondTheirBound(),
        picturesFillingTheirRoom(),
        pictureCase(
            "text of 255 MB for a picture", "long.png",
            [](const QString &path) { writeFile(path, "a text\n", 255 * megabyte); }, "not a picture"),
        pictureCase(
            "text for a picture", "notes.png", [](const QString &path) { writeFile(path, "a text\n"); },
            "not a picture"),
    };
}

} // namespace

void copyFixtureProject(const QString &root)
{
    for (ProjectFile file : projectFiles) {
        const QString from =
            projectPaths({fixtureRoot, projectFolder(fixtureRoot), hostileFileName})[size_t(file)];
        QFile source(from);
        if (!source.open(QIODevice::ReadOnly))
            qFatal("no fixture %s", qPrintable(from));
        writeFile(pathOf(root, file), source.readAll());
    }
}

QString hostileMainPath(const QString &root)
{
    return pathOf(root, ProjectFile::Main);
}

const std::vector<HostileProject> &hostileProjects()
{
    static const std::vector<HostileProject> cases = [] {
        std::vector<HostileProject> all = fileCases();
        for (HostileProject &picture : pictureCases())
            all.push_back(std::move(picture));
        return all;
    }();
    return cases;
}

void verifyPictures(const Design &design, const HostileProject &hostile, const QString &notice)
{
    const int showing = hostile.picture.isValid() ? hostile.showing : 0;
    const QImage *first = nullptr;
    for (const int index : design.state(ElementKind::Image).indices) {
        const auto &image = std::get<ImageRecord>(*design.find({ElementKind::Image, index}));
        if (index > showing) {
            QVERIFY2(image.picture.isNull(), qPrintable(image.picturePath));
            if (QDir::isAbsolutePath(image.picturePath))
                QVERIFY2(notice.contains(image.picturePath), qPrintable(notice));
            continue;
        }
        QCOMPARE(image.picture.size(), hostile.picture);
        if (first)
            QCOMPARE(image.picture.constBits() == first->constBits(), hostile.shared);
        else
            first = &image.picture;
    }
}

QByteArray textsFile(int texts)
{
    QByteArray file;
    for (int index = 1; index <= texts; ++index) {
        const int place = (index - 1) % 144;
        file += QString("\"1\",\"%1\",\"%2\",\"%3\",\"255\",\"495\",\"1\",\"3\",\"Segoe UI\",\"0\",\"8,25\","
                        "\"Falso\",\"Falso\",\"Falso\",\"label %1\",\"Text(%1)\"\r\n")
                    .arg(index)
                    .arg(place / 12 * 255) // the top before the left
                    .arg(place % 12 * 495)
                    .toLatin1();
    }
    return file;
}

HostileProject designOfTexts(int texts)
{
    const auto spoil = [texts](const QString &root) {
        writeFile(pathOf(root, ProjectFile::Text), textsFile(texts));
    };
    return {QString("a design of %1 texts").arg(texts), spoil, {}, true, fixtureElements - 2 + texts};
}

QStringList folderFingerprint(const QString &folder)
{
    QStringList entries;
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QFileInfo entry(each.next());
        const QString path = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            entries.append(path + ": link to " + entry.symLinkTarget());
        else if (entry.isDir())
            entries.append(path + ": folder");
        else
            entries.append(QString("%1: %2, %3 bytes, %4")
                               .arg(path, entry.isFile() ? "file" : "other")
                               .arg(entry.size())
                               .arg(entry.lastModified().toMSecsSinceEpoch()));
    }
    entries.sort();
    return entries;
}
