// The window's faces on a system that has none of them, as most Windows systems: Qt finds only
// DejaVu Sans, in a folder of this test's own, so C059 and Liberation Sans can come only from the
// fonts\ folder the program ships beside itself.
#include "dialogkit/shipped_faces.h"
#include "main_window_fixture.h"
#include "ui/quorvela_app.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> ShippedFaceFiles() {
    std::vector<fs::path> faces;
    const std::string list = QUORVELA_SHIPPED_FONTS;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find('|', start), list.size());
        faces.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return faces;
}

std::string FamilyShown(const QWidget& control) { return QFontInfo(control.font()).family().toStdString(); }

class ShippedFaces : public MainWindowTest {};

TEST_F(ShippedFaces, ToggleFieldsAndButtonsShowTheFacesOfTheProgramFolder) {
    const QStringList systemFamilies = QFontDatabase::families();
    ASSERT_FALSE(systemFamilies.contains(QStringLiteral("C059"))) << "the host's faces are in reach";
    ASSERT_FALSE(systemFamilies.contains(QStringLiteral("Liberation Sans")))
        << "the host's faces are in reach";
    fs::create_directories(home / "fonts");
    for (const fs::path& face : ShippedFaceFiles()) fs::copy_file(face, home / "fonts" / face.filename());

    EXPECT_EQ(dk::RegisterShippedFaces(ToQString(home.path())).join(QLatin1Char(',')).toStdString(),
              "C059,Liberation Sans");
    StartWithYears({{2026, 3}});

    for (const int id : {NumberToggle(1), NumberToggle(90), WheelToggle(0), WheelToggle(11),
                         NumberField(0, 0), ids::kDrawOfYear, ids::kYear, ids::kDate}) {
        EXPECT_EQ(FamilyShown(*Item(id)), "C059") << id;
    }
    for (const int id : {ids::kSalvaGiocata, ids::kAggiornaEstrazioni}) {
        EXPECT_EQ(FamilyShown(*Item(id)), "Liberation Sans") << id;
    }
}

// A selected toggle shows its caption in the larger font; the style clips it to the room the button
// keeps for its label, so a caption wider or taller than that room loses its edges ("88" cut to "8").
TEST_F(ShippedFaces, SelectedCaptionsFitTheRoomOfTheirButtons) {
    fs::create_directories(home / "fonts");
    for (const fs::path& face : ShippedFaceFiles()) fs::copy_file(face, home / "fonts" / face.filename());
    dk::RegisterShippedFaces(ToQString(home.path()));
    StartWithYears({{2026, 3}});
    std::vector<int> toggles;
    for (int n = 1; n <= 90; ++n) toggles.push_back(NumberToggle(n));
    for (int k = 0; k < 12; ++k) toggles.push_back(WheelToggle(k));
    for (const int id : toggles) Click(id);
    for (const int id : toggles) {
        auto* button = qobject_cast<QPushButton*>(Item(id));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(FamilyShown(*button), "C059");
        ASSERT_EQ(button->font().pixelSize(), dialog->SelectedToggleFont().pixelSize());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        const QString caption = button->text();
        const int advance = metrics.horizontalAdvance(caption);
        // Where the style draws the caption: centred in the room by its advance and its line's height.
        const QPoint origin(room.left() + (room.width() - advance) / 2,
                            room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent());
        const QRect drawn = metrics.tightBoundingRect(caption).translated(origin);
        EXPECT_TRUE(room.contains(drawn) && advance <= room.width())
            << "toggle " << caption.toStdString() << ": the caption takes " << drawn.width() << "x"
            << drawn.height() << " at " << drawn.left() << "," << drawn.top() << " (advance " << advance
            << ") in a room of " << room.width() << "x" << room.height() << " at " << room.left() << ","
            << room.top();
    }
}

TEST(ShippedFacesFolder, FolderWithoutFontsRegistersNothing) {
    const TempFolder program;
    EXPECT_TRUE(dk::RegisterShippedFaces(ToQString(program.path())).isEmpty());
}

}  // namespace

// The host's faces are put out of reach before Qt first looks for fonts.
int main(int argc, char** argv) {
    const TempFolder hostFonts;
    const fs::path sans = QUORVELA_HOST_SANS;
    fs::copy_file(sans, hostFonts / sans.filename());
#ifdef _WIN32
    qputenv("QT_QPA_FONTDIR", ToQString(hostFonts.path()).toUtf8());
#else
    std::ofstream(hostFonts / "fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << hostFonts.path().string() << "</dir><cachedir>"
        << (hostFonts / "cache").string() << "</cachedir></fontconfig>\n";
    qputenv("FONTCONFIG_FILE", QByteArray::fromStdString((hostFonts / "fonts.conf").string()));
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CQuorvelaApp app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
