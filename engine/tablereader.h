#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <optional>

// Bounds-checked big-endian reads from one raw font table, or from any run of bytes taken from a
// font. Positions are int offsets from the start of the bytes; a read that would leave them yields
// nothing, so no damaged offset or count can reach outside. The reader does not own the bytes.
class TableReader
{
public:
    // Size of an OpenType count field, and of the Offset16 fields that point at sub-tables.
    static constexpr int kCountSize = 2;
    static constexpr int kOffset16Size = 2;

    TableReader() = default;
    TableReader(const uchar* data, int length) : bytes(data), size(data ? std::max(0, length) : 0) {}
    explicit TableReader(const QByteArray& table)
        : TableReader(reinterpret_cast<const uchar*>(table.constData()), int(table.size()))
    {
    }

    int length() const { return size; }

    // The `count` bytes at `position` lie inside.
    bool contains(int position, int count) const
    {
        return position >= 0 && count >= 0 && qint64(position) + count <= size;
    }

    std::optional<quint8> u8(int position) const
    {
        if (!contains(position, 1))
            return std::nullopt;
        return bytes[position];
    }

    std::optional<quint16> u16(int position) const
    {
        if (!contains(position, 2))
            return std::nullopt;
        const uchar* p = bytes + position;
        return quint16((p[0] << 8) | p[1]);
    }

    std::optional<quint32> u32(int position) const
    {
        if (!contains(position, 4))
            return std::nullopt;
        const uchar* p = bytes + position;
        return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    }

    // A tag: four bytes, each printable ASCII (0x20..0x7E), as one big-endian value.
    std::optional<quint32> tag(int position) const
    {
        const std::optional<quint32> value = u32(position);
        if (!value)
            return std::nullopt;
        for (int shift = 0; shift < 32; shift += 8) {
            const quint32 byte = (*value >> shift) & 0xFF;
            if (byte < 0x20 || byte > 0x7E)
                return std::nullopt;
        }
        return value;
    }

    // How many records of an array the bytes really hold: the 16-bit count at `countField`, cut to
    // the records of `recordSize` bytes that fit between the end of that field and the end of the
    // bytes. Nothing when the count itself cannot be read.
    std::optional<int> arrayCount(int countField, int recordSize) const
    {
        const std::optional<quint16> declared = u16(countField);
        if (!declared)
            return std::nullopt;
        const int arrayStart = countField + kCountSize;
        return std::min(int(*declared), std::max(0, (size - arrayStart) / recordSize));
    }

    // Where the sub-table named by the Offset16 at `field` starts, counted from `base`. Nothing when
    // the field cannot be read or holds 0 (no sub-table). The target itself may lie outside; every
    // read there is checked again, so a walk can still count the step it spent on it.
    std::optional<int> subOffset(int base, int field) const
    {
        const std::optional<quint16> offset = u16(field);
        if (!offset || *offset == 0)
            return std::nullopt;
        return base + int(*offset);
    }

    // A 32-bit tag as its four bytes, most significant first.
    static QByteArray tagBytes(quint32 tag)
    {
        const char text[4] = {char((tag >> 24) & 0xFF), char((tag >> 16) & 0xFF), char((tag >> 8) & 0xFF),
                              char(tag & 0xFF)};
        return QByteArray(text, 4);
    }

private:
    const uchar* bytes = nullptr;
    int size = 0;
};
