#include "main_window_fixture.h"

#include <QImage>
#include <QPixmap>

#include <set>

// The red numbers, checked on the pixels of the rendered window.
namespace {

constexpr QRgb kPureRed = qRgb(255, 0, 0);
constexpr int kBari = 0, kNapoli = 5, kNazionale = 10;

class Highlight : public MainWindowTest {
protected:
    // The last draw (6) shows 7 on Bari, 45 and 7 on Napoli, and has no national wheel.
    void SetUp() override {
        HistoryBuilder history;
        history.AddYear(2024, 6);
        history.Set(6, kBari, 2, 7);
        history.Set(6, kNapoli, 0, 45);
        history.Set(6, kNapoli, 3, 7);
        history.Omit(6, kNazionale);
        history.WriteTo(home.path());
        Start();
    }

    // The number fields with pure red pixels; fails on pure red anywhere outside the number fields.
    std::set<int> RedFields() {
        const QImage image = dialog->grab().toImage();
        std::set<int> red;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != kPureRed) continue;
                const int field = FieldAt(QPoint(x, y) / image.devicePixelRatio());
                EXPECT_NE(field, 0) << "red outside the number fields at " << x << "," << y;
                red.insert(field);
            }
        }
        return red;
    }

    int FieldAt(QPoint point) const {
        for (int id = ids::kFirstNumberField; id <= ids::kLastNumberField; ++id) {
            if (Item(id)->geometry().contains(point)) return id;
        }
        return 0;
    }
};

TEST_F(Highlight, NothingIsRedWithAnEmptyBetNotEvenTheMissingWheelsZeros) {
    EXPECT_EQ(Text(NumberField(kNazionale, 0)), QStringLiteral("0"));
    EXPECT_EQ(RedFields(), std::set<int>{});
}

TEST_F(Highlight, BetNumbersDrawnOnAnyWheelAreRedAndNothingElse) {
    Click(NumberToggle(7));
    Click(NumberToggle(45));
    EXPECT_EQ(RedFields(),
              (std::set<int>{NumberField(kBari, 2), NumberField(kNapoli, 0), NumberField(kNapoli, 3)}));
}

TEST_F(Highlight, ColourFollowsTheArchiveNotTheTypedText) {
    Click(NumberToggle(7));
    Type(NumberField(kBari, 2), QStringLiteral("8"));
    Type(NumberField(kBari, 0), QStringLiteral("7"));
    EXPECT_EQ(RedFields(), (std::set<int>{NumberField(kBari, 2), NumberField(kNapoli, 3)}));
}

TEST_F(Highlight, ColourFollowsTheBetAndTheShownDraw) {
    Click(NumberToggle(7));
    EXPECT_EQ(RedFields().size(), 2u);
    Click(NumberToggle(7));
    EXPECT_EQ(RedFields(), std::set<int>{});
    Click(NumberToggle(7));
    Click(ids::kPrevDraw);  // draw 5 has no 7
    EXPECT_EQ(RedFields(), std::set<int>{});
    Click(ids::kNextDraw);
    EXPECT_EQ(RedFields().size(), 2u);
}

// The fields repaint as soon as the bet changes, without waiting for another reason to paint.
TEST_F(Highlight, FieldsRepaintWhenTheBetChanges) {
    const int field = NumberField(kBari, 2);
    ASSERT_EQ(dialog->PaintedTextColor(field), std::nullopt);
    constexpr int kPaintTimeoutMs = 2000;
    Click(NumberToggle(7));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->PaintedTextColor(field) == QColor(kPureRed); },
                                kPaintTimeoutMs));
    Click(NumberToggle(7));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return dialog->PaintedTextColor(field) == std::nullopt; }, kPaintTimeoutMs));
}

}  // namespace
