/*
 * Writes the program icon as an .ico file in memory and reads it back, comparing every picture
 * with what the icon draws at that size. The comparison is exact, pixel by pixel, so the file must
 * store the pictures without loss.
 */
#include "ui/resources/icon_file.h"

#include "gui_application.h"
#include "ui/resources/artwork.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <array>
#include <set>

// The .ico that quorvela.exe carries, read back by Qt's own ICO reader, as Windows would read it.
namespace {

TEST(IcoFile, HoldsTheIconAtEverySizeAsTheIconDrawsIt) {
    EnsureGuiApplication();
    constexpr std::array kSizes{16, 32, 256};
    const QIcon icon = MakeProgramIcon();
    QByteArray ico = IcoFileOf(icon, kSizes);
    // The ICO header: a zero word, type 1 for icons, then 3 pictures, each low byte first. The
    // length is given because the bytes contain zeros.
    ASSERT_EQ(ico.left(6), QByteArray("\0\0\1\0\3\0", 6));

    QBuffer buffer(&ico);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), 3) << reader.errorString().toStdString();
    std::set<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(read.width(), read.height());
        sides.insert(read.width());
        const QImage drawn = icon.pixmap(read.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(read, drawn) << "at " << read.width() << " pixels";
    }
    // A set, so the order in the file is free; three pictures and three sides mean no size is
    // repeated.
    EXPECT_EQ(sides, (std::set<int>{16, 32, 256}));
}

}  // namespace
