#pragma once

#include "canvas/Element.h"
#include "canvas/PictureFile.h"

#include <QHash>
#include <QMultiHash>
#include <QSet>

#include <vector>

// The decoded pictures of one design. A file that several images name is decoded once and they
// share its pixels, as long as the file stands as it stood when it was decoded, and the pictures
// together, each shared one counted once, take no more than picturesRoom.
class DesignPictures
{
public:
    // None yet, as when a design is opened.
    DesignPictures() = default;
    // The pictures that the images among the elements hold, but for the picture of the image that
    // is to change. They are gathered when a picture is first asked for, from elements that must
    // still be there then.
    DesignPictures(const std::vector<Element> &elements, ElementId changing);

    // The picture in the file at an absolute path: one held that was decoded from the file as it
    // stands now, or else the file's own if it fits in the room that the others leave. A file that
    // gave no picture is not read again.
    std::variant<DecodedPicture, PictureFault> picture(const QString &path);

private:
    void gather();
    // The picture held for the file as it stood then, if one is.
    const DecodedPicture *heldFrom(const QString &file, const PictureSource &source) const;
    void hold(const QString &file, const DecodedPicture &picture);

    const std::vector<Element> *m_elements = nullptr;
    ElementId m_changing{ElementKind::Image, 0};
    QMultiHash<QString, DecodedPicture> m_held; // by clean path, as decoded at one time or another
    QHash<QString, PictureFault> m_faults;      // by clean path
    QSet<qint64> m_counted; // the cache keys of the pictures held, which shared pixels have in common
    qint64 m_bytes = 0;
};
