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
            hold(QDir::cleanPath(image->picturePath), {image->picture, image->pictureSource});
    }
}

const DecodedPicture *DesignPictures::heldFrom(const QString &file, const PictureSource &source) const
{
    for (auto held = m_held.constFind(file); held != m_held.cend() && held.key() == file; ++held) {
        if (held->source == source)
            return &*held;
    }
    return nullptr;
}

void DesignPictures::hold(const QString &file, const DecodedPicture &picture)
{
    if (!heldFrom(file, picture.source))
        m_held.insert(file, picture);
    if (m_counted.contains(picture.image.cacheKey()))
        return;
    m_counted.insert(picture.image.cacheKey());
    m_bytes += picture.image.sizeInBytes();
}

// A held picture whose file has changed since, or is gone, still takes its room: the image that
// shows it holds it.
std::variant<DecodedPicture, PictureFault> DesignPictures::picture(const QString &path)
{
    gather();
    const QString file = QDir::cleanPath(path);
    if (const auto fault = m_faults.constFind(file); fault != m_faults.cend())
        return *fault;
    const std::optional<PictureSource> now = pictureSourceAt(file);
    if (const DecodedPicture *held = now ? heldFrom(file, *now) : nullptr)
        return *held;
    std::variant<DecodedPicture, PictureFault> read = pictureFromFile(file, picturesRoom - m_bytes);
    if (const auto *picture = std::get_if<DecodedPicture>(&read))
        hold(file, *picture);
    else
        m_faults.insert(file, std::get<PictureFault>(read));
    return read;
}
