#include "dialogkit/named_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window as ours are built: a label and a field beside it that share a name, and a figure whose
// name is not ASCII.
class NamedControl : public testing::Test {
protected:
    NamedControl() {
        colpiLabel->setAccessibleName(QStringLiteral("Colpi"));
        colpiField->setAccessibleName(QStringLiteral("Colpi"));
        positive->setAccessibleName(QStringLiteral("Un ciclo \u00e8 positivo"));
    }

    QWidget window;
    QWidget* inner = new QWidget(&window);
    QLabel* colpiLabel = new QLabel(inner);
    QLineEdit* colpiField = new QLineEdit(inner);
    QLabel* positive = new QLabel(&window);
};

TEST_F(NamedControl, FindsTheKindAskedForAtAnyDepth) {
    EXPECT_EQ(dk::Named<QLineEdit>(window, QStringLiteral("Colpi")), colpiField);
    EXPECT_EQ(dk::Named<QLabel>(window, QStringLiteral("Colpi")), colpiLabel);
    EXPECT_EQ(dk::Named<QWidget>(window, QStringLiteral("Colpi")), colpiLabel);
}

TEST_F(NamedControl, ReadsANameInUtf8AsTheWindowWritesIt) {
    EXPECT_EQ(dk::Named<QLabel>(window, "Un ciclo \xC3\xA8 positivo"), positive);
    EXPECT_EQ(dk::Named<QLabel>(window, u"Un ciclo \u00e8 positivo"), positive);
}

TEST_F(NamedControl, NothingForANameOrAKindTheWindowLacks) {
    EXPECT_EQ(dk::Named<QLabel>(window, "Colpo"), nullptr);
    EXPECT_EQ(dk::Named<QLabel>(window, "colpi"), nullptr);  // the case counts, as for a screen reader
    EXPECT_EQ(dk::Named<QLineEdit>(window, "Un ciclo \xC3\xA8 positivo"), nullptr);
    EXPECT_EQ(dk::Named<QLabel>(*colpiLabel, "Colpi"), nullptr);  // a window is not its own child
}

}  // namespace
