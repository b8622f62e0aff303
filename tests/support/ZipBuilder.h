#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>

#include <zlib.h>

#include <functional>
#include <optional>

// Writes a zip archive entry by entry, as a test needs it: stored or deflated, stating a size that
// need not be the true one, and from data too big to hold, of which only the packed bytes are kept.
class ZipBuilder
{
public:
    enum Method { Stored = 0, Deflated = 8 };

    // An entry of a name added before is replaced.
    ZipBuilder &add(const QByteArray &name, const QByteArray &data, Method method = Deflated,
                    std::optional<quint32> statedSize = std::nullopt)
    {
        bool given = false;
        addPieces(
            name, [&] { return std::exchange(given, true) ? QByteArray() : data; }, method);
        if (statedSize)
            stateSize(name, *statedSize);
        return *this;
    }

    // The data comes piece by piece from `next`, until it gives an empty piece. Data made of long
    // runs of one byte packs as well and much sooner when packed as runs.
    ZipBuilder &addPieces(const QByteArray &name, const std::function<QByteArray()> &next,
                          Method method = Deflated, bool runs = false)
    {
        Entry entry{name, {}, method, 0, 0};
        Packer packer(entry, runs ? Z_RLE : Z_DEFAULT_STRATEGY);
        for (QByteArray piece = next(); !piece.isEmpty(); piece = next())
            packer.take(piece);
        packer.finish();
        if (const auto found = m_index.constFind(name); found != m_index.constEnd()) {
            m_entries[*found] = std::move(entry);
        } else {
            m_index.insert(name, m_entries.size());
            m_entries.append(std::move(entry));
        }
        return *this;
    }

    // States another size for an entry added before.
    ZipBuilder &stateSize(const QByteArray &name, quint32 size)
    {
        if (const auto found = m_index.constFind(name); found != m_index.constEnd())
            m_entries[*found].statedSize = size;
        return *this;
    }

    QByteArray bytes() const
    {
        QByteArray archive, directory;
        for (const Entry &entry : m_entries) {
            const QByteArray fields = commonFields(entry);
            directory += le32(0x02014b50) + le16(20) + fields + le16(0) + le16(0) + le16(0) + le32(0) +
                         le32(quint32(archive.size())) + entry.name;
            archive += le32(0x04034b50) + fields + entry.name + entry.packed;
        }
        const bool many = m_entries.size() >= 0xFFFF;
        const QByteArray count = le16(quint16(many ? 0xFFFF : m_entries.size()));
        return archive + directory + (many ? zip64End(archive.size(), directory.size()) : QByteArray()) +
               le32(0x06054b50) + le16(0) + le16(0) + count + count + le32(quint32(directory.size())) +
               le32(quint32(archive.size())) + le16(0);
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
        QByteArray packed;
        Method method;
        quint32 crc;
        quint32 statedSize; // the true size unless stated otherwise
    };

    // Packs the pieces of one entry as they come.
    class Packer
    {
    public:
        Packer(Entry &entry, int strategy) : m_entry(entry)
        {
            m_entry.crc = quint32(crc32(0, nullptr, 0));
            if (m_entry.method == Deflated)
                deflateInit2(&m_stream, 9, Z_DEFLATED, -15, 8, strategy);
        }

        void take(const QByteArray &piece)
        {
            const auto *bytes = reinterpret_cast<const Bytef *>(piece.constData());
            m_entry.crc = quint32(crc32(m_entry.crc, bytes, uInt(piece.size())));
            m_entry.statedSize += quint32(piece.size());
            if (m_entry.method == Stored)
                m_entry.packed += piece;
            else
                pack(bytes, uInt(piece.size()), Z_NO_FLUSH);
        }

        void finish()
        {
            if (m_entry.method == Deflated) {
                pack(nullptr, 0, Z_FINISH);
                deflateEnd(&m_stream);
            }
        }

    private:
        void pack(const Bytef *bytes, uInt size, int flush)
        {
            m_stream.next_in = const_cast<Bytef *>(bytes);
            m_stream.avail_in = size;
            char out[64 << 10];
            do {
                m_stream.next_out = reinterpret_cast<Bytef *>(out);
                m_stream.avail_out = sizeof out;
                deflate(&m_stream, flush);
                m_entry.packed.append(out, qsizetype(sizeof out - m_stream.avail_out));
            } while (m_stream.avail_out == 0);
        }

        Entry &m_entry;
        z_stream m_stream{};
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

    static QByteArray le64(quint64 value)
    {
        return le32(quint32(value & 0xFFFFFFFF)) + le32(quint32(value >> 32));
    }

    // The end records that count more entries than 16 bits hold.
    QByteArray zip64End(qsizetype directoryOffset, qsizetype directorySize) const
    {
        const quint64 count = quint64(m_entries.size());
        return le32(0x06064b50) + le64(44) + le16(45) + le16(45) + le32(0) + le32(0) + le64(count) +
               le64(count) + le64(quint64(directorySize)) + le64(quint64(directoryOffset)) +
               le32(0x07064b50) + le32(0) + le64(quint64(directoryOffset + directorySize)) + le32(1);
    }

    // What the local header and the central directory both hold, from the version needed on.
    static QByteArray commonFields(const Entry &entry)
    {
        return le16(20) + le16(0) + le16(quint16(entry.method)) + le16(0) + le16(0x21) + le32(entry.crc) +
               le32(quint32(entry.packed.size())) + le32(entry.statedSize) +
               le16(quint16(entry.name.size())) + le16(0);
    }

    QList<Entry> m_entries;
    QHash<QByteArray, qsizetype> m_index;
};
