#include "ui/resources/templates.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using dk::ControlKind;

TEST(AboutTemplate, IsTemplate100WithItsCaptionSizeAndFont) {
    const dk::DialogTemplate& tmpl = AboutDialogTemplate();
    EXPECT_EQ(tmpl.id, 100);
    EXPECT_EQ(tmpl.caption, "Informazioni su Quorvela");
    EXPECT_EQ(tmpl.cx, 170);
    EXPECT_EQ(tmpl.cy, 62);
    EXPECT_EQ(tmpl.fontFace, "MS Shell Dlg");
    EXPECT_EQ(tmpl.fontPoints, 8);
    ASSERT_EQ(tmpl.controls.size(), 4u);
}

TEST(AboutTemplate, ShowsTheProgramIconFirst) {
    const dk::ControlTemplate& icon = AboutDialogTemplate().controls[0];
    EXPECT_EQ(icon.kind, ControlKind::Icon);
    EXPECT_EQ(icon.resourceId, 128);
    EXPECT_EQ(icon.x, 14);
    EXPECT_EQ(icon.y, 14);
    EXPECT_EQ(icon.cx, 21);
    EXPECT_EQ(icon.cy, 20);
}

TEST(AboutTemplate, NamesTheVersionAndTheMakerOnOneLineEach) {
    const dk::ControlTemplate& version = AboutDialogTemplate().controls[1];
    EXPECT_EQ(version.kind, ControlKind::Label);
    EXPECT_EQ(version.caption, "Quorvela versione 1.0");
    EXPECT_EQ(version.x, 42);
    EXPECT_EQ(version.y, 14);
    EXPECT_EQ(version.cx, 114);
    EXPECT_EQ(version.cy, 8);

    const dk::ControlTemplate& notice = AboutDialogTemplate().controls[2];
    EXPECT_EQ(notice.kind, ControlKind::Label);
    EXPECT_EQ(notice.x, 42);
    EXPECT_EQ(notice.y, 26);
    EXPECT_EQ(notice.cx, 114);
    EXPECT_EQ(notice.cy, 8);
    const QString text =
        QString::fromUtf8(notice.caption.data(), static_cast<qsizetype>(notice.caption.size()));
    EXPECT_TRUE(text.startsWith(QChar(0x00A9))) << text.toStdString();  // a real copyright sign, not mojibake
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    // 114 dialog units hold about 28 average characters of the template font
    EXPECT_LE(text.size(), 28);
}

TEST(AboutTemplate, EndsWithTheDefaultOkButtonThatStartsAGroup) {
    const dk::ControlTemplate& ok = AboutDialogTemplate().controls[3];
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.kind, ControlKind::PushButton);
    EXPECT_EQ(ok.caption, "OK");
    EXPECT_EQ(ok.x, 113);
    EXPECT_EQ(ok.y, 41);
    EXPECT_EQ(ok.cx, 50);
    EXPECT_EQ(ok.cy, 14);
    EXPECT_EQ(ok.styles, dk::kDefaultButton | dk::kGroupStart | dk::kTabStop);
}

}  // namespace
