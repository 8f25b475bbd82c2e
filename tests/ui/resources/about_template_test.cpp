/*
 * Checks the template of the about box against fixed values: the window itself, then its four
 * controls by position, icon, version, notice and OK button. The tests read the template as data
 * and never open a dialog. Order matters, because controls are found by index and not by id.
 */
#include "ui/resources/templates.h"

#include "template_checks.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using dk::ControlKind;

TEST(AboutTemplate, IsTemplate100WithItsCaptionSizeAndFont) {
    const dk::DialogTemplate& tmpl = AboutDialogTemplate();
    EXPECT_EQ(WindowOf(tmpl), Window(100, "Informazioni su Quorvela", 170, 62, "MS Shell Dlg", 8));
    // Fatal, since the other tests index controls 0 to 3.
    ASSERT_EQ(tmpl.controls.size(), 4u);
}

TEST(AboutTemplate, ShowsTheProgramIconFirst) {
    const dk::ControlTemplate& icon = AboutDialogTemplate().controls[0];
    EXPECT_EQ(icon.kind, ControlKind::Icon);
    // The id under which the program icon is registered as a resource.
    EXPECT_EQ(icon.resourceId, 128);
    EXPECT_EQ(RectOf(icon), (std::array{14, 14, 21, 20}));
}

TEST(AboutTemplate, NamesTheVersionAndTheMakerOnOneLineEach) {
    const dk::ControlTemplate& version = AboutDialogTemplate().controls[1];
    EXPECT_EQ(version.kind, ControlKind::Label);
    // Adjacent literals are joined at compile time, so QUORVELA_VERSION has to be a string
    // literal.
    EXPECT_EQ(version.caption, "Quorvela versione " QUORVELA_VERSION);
    EXPECT_EQ(RectOf(version), (std::array{42, 14, 114, 8}));

    const dk::ControlTemplate& notice = AboutDialogTemplate().controls[2];
    EXPECT_EQ(notice.kind, ControlKind::Label);
    EXPECT_EQ(RectOf(notice), (std::array{42, 26, 114, 8}));
    const QString text =
        QString::fromUtf8(notice.caption.data(), static_cast<qsizetype>(notice.caption.size()));
    EXPECT_TRUE(text.startsWith(QChar(0x00A9))) << text.toStdString();  // a real copyright sign, not mojibake
    // Qt puts this character where bytes are not valid UTF-8.
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    EXPECT_TRUE(text.endsWith(QStringLiteral("GPL-3.0+")))
        << text.toStdString();  // the licence, as in LICENSE
    // 114 dialog units hold about 28 average characters of the template font
    EXPECT_LE(text.size(), 28);
}

TEST(AboutTemplate, EndsWithTheDefaultOkButtonThatStartsAGroup) {
    const dk::ControlTemplate& ok = AboutDialogTemplate().controls[3];
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.kind, ControlKind::PushButton);
    EXPECT_EQ(ok.caption, "OK");
    EXPECT_EQ(RectOf(ok), (std::array{113, 41, 50, 14}));
    // Compared whole, so an extra style fails as well as a missing one.
    EXPECT_EQ(ok.styles, dk::kDefaultButton | dk::kGroupStart | dk::kTabStop);
}

}  // namespace
