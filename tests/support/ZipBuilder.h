#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zlib.h>

#include <optional>

// Writes a zip archive entry by entry, as a test needs it: stored or deflated, and stating a size
// that need not be the true one.
class ZipBuilder
{
public:
    enum Method { Stored = 0, Deflated = 8 };

    // An entry of a name added before is replaced.
    ZipBuilder &add(const QByteArray &name, const QByteArray &data, Method method = Deflated,
                    std::optional<quint32> statedSize = std::nullopt)
    {
        m_entries.removeIf([&](const Entry &entry) { return entry.name == name; });
        m_entries.append({name, data, method, statedSize});
        return *this;
    }

    // States another size for an entry added before.
    ZipBuilder &stateSize(const QByteArray &name, quint32 size)
    {
        for (Entry &entry : m_entries) {
            if (entry.name == name)
                entry.statedSize = size;
        }
        return *this;
    }

    QByteArray bytes() const
    {
        QByteArray archive, directory;
        for (const Entry &entry : m_entries) {
            const QByteArray packed = entry.method == Deflated ? deflated(entry.data) : entry.data;
            const QByteArray fields = commonFields(entry, packed);
            directory += le32(0x02014b50) + le16(20) + fields + le16(0) + le16(0) + le16(0) + le32(0) +
                         le32(quint32(archive.size())) + entry.name;
            archive += le32(0x04034b50) + fields + entry.name + packed;
        }
        const QByteArray count = le16(quint16(m_entries.size()));
        return archive + directory + le32(0x06054b50) + le16(0) + le16(0) + count + count +
               le32(quint32(directory.size())) + le32(quint32(archive.size())) + le16(0);
    }

    void write(const QString &path) const
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes());
    }

private:
    struct Entry {
        QByteArray name;
        QByteArray data;
        Method method;
        std::optional<quint32> statedSize;
    };

    static QByteArray le16(quint16 value)
    {
        const char bytes[] = {char(value & 0xFF), char(value >> 8)};
        return QByteArray(bytes, 2);
    }
    static QByteArray le32(quint32 value)
    {
        return le16(quint16(value & 0xFFFF)) + le16(quint16(value >> 16));
    }

    static QByteArray deflated(const QByteArray &data)
    {
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        QByteArray out(int(deflateBound(&stream, uLong(data.size()))), '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(qsizetype(stream.total_out));
        deflateEnd(&stream);
        return out;
    }

    // What the local header and the central directory both hold, from the version needed on.
    static QByteArray commonFields(const Entry &entry, const QByteArray &packed)
    {
        const quint32 crc = quint32(
            crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()), uInt(entry.data.size())));
        return le16(20) + le16(0) + le16(quint16(entry.method)) + le16(0) + le16(0x21) + le32(crc) +
               le32(quint32(packed.size())) + le32(entry.statedSize.value_or(quint32(entry.data.size()))) +
               le16(quint16(entry.name.size())) + le16(0);
    }

    QList<Entry> m_entries;
};
