#include "canvas/DesignPictures.h"

#include <QDir>

DesignPictures::DesignPictures(const std::vector<Element> &elements, ElementId changing)
    : m_elements(&elements), m_changing(changing)
{
}

// Once: the elements need not be there after that.
void DesignPictures::gather()
{
    const std::vector<Element> *elements = std::exchange(m_elements, nullptr);
    if (!elements)
        return;
    for (const Element &element : *elements) {
        const auto *image = std::get_if<ImageRecord>(&element);
        if (image && !image->picture.isNull() && idOf(element) != m_changing)
            hold(QDir::cleanPath(image->picturePath), image->picture);
    }
}

void DesignPictures::hold(const QString &file, const QImage &picture)
{
    m_files.insert(file, picture);
    if (m_counted.contains(picture.cacheKey()))
        return;
    m_counted.insert(picture.cacheKey());
    m_bytes += picture.sizeInBytes();
}

std::variant<QImage, PictureFault> DesignPictures::picture(const QString &path)
{
    gather();
    const QString file = QDir::cleanPath(path);
    if (const auto held = m_files.constFind(file); held != m_files.cend())
        return *held;
    std::variant<QImage, PictureFault> read = pictureFromFile(file, picturesRoom - m_bytes);
    if (const auto *picture = std::get_if<QImage>(&read))
        hold(file, *picture);
    else
        m_files.insert(file, read);
    return read;
}
