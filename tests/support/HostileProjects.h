#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class Design;

// Project files built to hurt the reader: each spoils one file of a valid project, the fixture
// Etiqueta.bar, in a working root. Files that hurt by their size are sparse, and pictures of many
// pixels are of one colour, which compresses to little, so that each case costs little to build.
struct HostileProject {
    QString name;
    std::function<void(const QString &root)> spoil;
    QString message; // a part of what the program says, with '/' between folders
    bool opens =
        false;        // the project opens, and the message, when there is one, is its notice of the pictures
    int elements = 0; // what the design then holds
    QSize picture = {};  // the size of the picture that its first images then show, if they show one
    int showing = 1;     // how many images, from the first on, show such a picture; the later ones show none
    bool shared = false; // whether those images show one picture, its pixels shared
};

inline const QString hostileFileName = "Etiqueta.bar";

// The fixture's seven files, in a working root that has its folders.
void copyFixtureProject(const QString &root);

// Where the spoiled project's main file lies.
QString hostileMainPath(const QString &root);

const std::vector<HostileProject> &hostileProjects();

// The opened design's images show the pictures that the case says, and every image that names a
// picture and shows none is named in the notice.
void verifyPictures(const Design &design, const HostileProject &hostile, const QString &notice);

// A PNG picture whose header gives its size and kind of pixel (colour type 0 grey, 2 RGB), in
// black; the data of its first `rows` rows only.
QByteArray pngOf(quint32 width, quint32 height, quint8 bitDepth, quint8 colourType, quint32 rows);

// A text file of that many texts, spread over the label in twelve rows of twelve places.
QByteArray textsFile(int texts);

// The fixture with that many texts in place of its own, which opens without a word.
HostileProject designOfTexts(int texts);

// What lies in a folder and below it, one line an entry: its path and kind, and for a file its size
// and time of change. Nothing is opened, so that a FIFO or a device costs nothing.
QStringList folderFingerprint(const QString &folder);
