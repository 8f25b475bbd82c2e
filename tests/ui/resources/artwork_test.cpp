/*
 * Checks the program's drawn pictures by their pixels and sizes, without reference images.
 * CoverageOf turns a picture into the share of pixels that are not fully clear, and the tests hold
 * that share within limits. Pixmaps need a GUI application, so each test makes sure of one before
 * drawing.
 */
#include "ui/resources/artwork.h"

#include "dialogkit/resources.h"
#include "gui_application.h"

#include <QImage>
#include <QList>
#include <QSize>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Coverage {
    int opaque = 0;
    int total = 0;
    // An empty image gives 0 instead of a division by zero.
    double Fraction() const { return total == 0 ? 0.0 : static_cast<double>(opaque) / total; }
};

// Any alpha above 0 counts as covered, so the soft pixels of a smoothed edge count in full.
Coverage CoverageOf(const QImage& image) {
    Coverage coverage;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++coverage.total;
            if (qAlpha(image.pixel(x, y)) > 0) ++coverage.opaque;
        }
    }
    return coverage;
}

class ProgramIconSize : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { EnsureGuiApplication(); }
};

TEST_P(ProgramIconSize, IsDrawnForThatSizeAsARoundBall) {
    const int size = GetParam();
    const QIcon icon = MakeProgramIcon();
    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));

    const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(size, size));
    // a ball: solid in the middle, clear in the corners, about pi/4 of the square covered
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0);
    const double covered = CoverageOf(image).Fraction();
    // The limits lie around pi/4, about 0.785: at 16 pixels, between 154 and 230 of the 256 pixels
    // must be covered.
    EXPECT_GT(covered, 0.6);
    EXPECT_LT(covered, 0.9);
}

INSTANTIATE_TEST_SUITE_P(AllSizes, ProgramIconSize, ::testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const ::testing::TestParamInfo<int>& size) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, giving Px16 for 16.
                             return "Px" + std::to_string(size.param);
                         });

TEST(ProgramIcon, HasExactlyTheSevenSizes) {
    EnsureGuiApplication();
    const QList<QSize> sizes = MakeProgramIcon().availableSizes();
    // Each of the seven sizes is looked for above, so a count of 7 leaves no room for another.
    EXPECT_EQ(sizes.size(), 7);
}

TEST(CloseBitmap, IsThirtyTwoPixelsSquareWithAPicture) {
    EnsureGuiApplication();
    const QPixmap bitmap = MakeCloseBitmap();
    ASSERT_EQ(bitmap.size(), QSize(32, 32));
    const double covered = CoverageOf(bitmap.toImage().convertToFormat(QImage::Format_ARGB32)).Fraction();
    EXPECT_GT(covered, 0.3);
}

TEST(ProgramResources, AreRegisteredUnderTheirResourceIds) {
    EnsureGuiApplication();
    RegisterProgramResources();
    const QIcon icon = dk::ResourceIcon(128);
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(256, 256)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    const QIcon bitmap = dk::ResourceIcon(131);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.availableSizes(), QList<QSize>{QSize(32, 32)});
}

}  // namespace
