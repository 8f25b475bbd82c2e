/*
 * Encodes every picture as PNG before writing anything, because the directory at the front of the
 * file must state each picture's length and position.
 */
#include "ui/resources/icon_file.h"

#include <QBuffer>
#include <QImage>

#include <vector>

namespace {

constexpr int kDirectoryBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kLargestByteSize = 255;  // a width of 256 is written as 0

// Appends the low byteCount bytes of value, least significant first, and drops any higher ones: 38
// in 4 bytes gives hex 26 00 00 00.
void PutLittleEndian(QByteArray& bytes, quint32 value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

}  // namespace

QByteArray IcoFileOf(const QIcon& icon, std::span<const int> sizes) {
    std::vector<QByteArray> pictures;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        pictures.push_back(png);
    }

    QByteArray file;
    PutLittleEndian(file, 0, 2);  // reserved
    PutLittleEndian(file, 1, 2);  // an icon, not a cursor
    PutLittleEndian(file, static_cast<quint32>(sizes.size()), 2);
    // The first picture starts right after the directory: with two sizes, at 6 + 16 * 2 = 38, and
    // the second at 38 plus the first one's length.
    quint32 offset = kDirectoryBytes + kEntryBytes * static_cast<quint32>(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const quint32 side = sizes[i] > kLargestByteSize ? 0 : static_cast<quint32>(sizes[i]);
        PutLittleEndian(file, side, 1);  // width
        PutLittleEndian(file, side, 1);  // height
        PutLittleEndian(file, 0, 1);     // no palette
        PutLittleEndian(file, 0, 1);     // reserved
        PutLittleEndian(file, 1, 2);     // colour planes
        PutLittleEndian(file, 32, 2);    // bits per pixel
        PutLittleEndian(file, static_cast<quint32>(pictures[i].size()), 4);
        PutLittleEndian(file, offset, 4);
        offset += static_cast<quint32>(pictures[i].size());
    }
    // The pictures must follow in the order of their entries with nothing between them, or the
    // offsets summed above would point to the wrong bytes.
    for (const QByteArray& png : pictures) file += png;
    return file;
}
