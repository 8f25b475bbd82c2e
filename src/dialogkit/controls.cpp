/*
 * Creates the Qt widgets that stand for template controls and reads the "&" mnemonic marks in
 * captions. Each Make function turns the style bits of a ControlTemplate into widget properties
 * and hands the widget to the given parent, which owns it. Position, focus policy and command
 * wiring are left to the caller.
 */
#include "dialogkit/controls.h"

#include "dialogkit/multiline_edit.h"
#include "dialogkit/resources.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace dk {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString WithoutMnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping the mark and then appending whatever follows handles both cases: "&S" gives "S"
        // and "&&" gives "&". A lone "&" at the very end has nothing to mark and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        plain.append(caption[i]);
    }
    return plain;
}

bool HasMnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return true;
        // Both characters of "&&" must be passed over together, or the second one would be taken
        // for a mark: "A &&B" has no mnemonic.
        ++i;
    }
    return false;
}

QPushButton* MakeButton(const ControlTemplate& control, const QString& caption, const QRect& rect,
                        QWidget* parent) {
    auto* button = new QPushButton(parent);
    // Enter is routed by the dialog itself, never by Qt's default-button logic.
    button->setAutoDefault(false);
    button->setDefault((control.styles & kDefaultButton) != 0);
    if ((control.styles & kBitmapButton) != 0) {
        constexpr int kBitmapMargin = 4;
        // The icon is 4 pixels smaller than the button each way, so a 40 by 24 button gets an icon
        // area of 36 by 20.
        button->setIconSize(rect.size() - QSize(kBitmapMargin, kBitmapMargin));
        if (control.resourceId != 0) button->setIcon(ResourceIcon(control.resourceId));
    } else {
        button->setText(caption);
    }
    return button;
}

QWidget* MakeEdit(const ControlTemplate& control, QWidget* parent) {
    const std::uint32_t styles = control.styles;
    if ((styles & kMultiline) != 0) {
        auto* edit = new MultiLineEdit(parent);
        // Tab moves on to the next control instead of typing a tab character into the text.
        edit->setTabChangesFocus(true);
        edit->setReadOnly((styles & kReadOnly) != 0);
        if ((styles & kBorder) == 0) edit->setFrameShape(QFrame::NoFrame);
        if ((styles & kNoScrollBars) != 0) {
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly((styles & kReadOnly) != 0);
    edit->setFrame((styles & kBorder) != 0);
    if ((styles & kCentered) != 0) edit->setAlignment(Qt::AlignCenter);
    // The pattern also matches an empty text, so the user can clear the field.
    if ((styles & kDigitsOnly) != 0) {
        // Only typing is limited: a text set by the program is shown as it is.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return edit;
}

QLabel* MakeLabel(const ControlTemplate& control, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    // Without this Qt would guess the format, and a caption that looks like markup would be
    // rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap((control.styles & kNoWrap) == 0);
    Qt::Alignment alignment = (control.styles & kCentered) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    alignment |= (control.styles & kVCentered) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(alignment);
    return label;
}

QLabel* MakeIcon(const ControlTemplate& control, const QRect& rect, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QIcon icon = ResourceIcon(control.resourceId);
    if (!icon.isNull()) {
        // The shorter side sets the square, so the picture is not cut: a 32 by 20 rectangle gives
        // 20 by 20.
        const int side = std::min(rect.width(), rect.height());
        label->setPixmap(icon.pixmap(QSize(side, side)));
    }
    return label;
}

}  // namespace dk
