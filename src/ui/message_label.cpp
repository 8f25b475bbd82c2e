#include "ui/message_label.h"

namespace {

const QColor kMessageColour(170, 0, 0);
// Two lines this wide hold the longest message a field gives; narrower, it would need more.
constexpr int kLeastChars = 40;

}  // namespace

MessageLabel::MessageLabel(QWidget* parent, const QString& name, int lines) : QLabel(parent) {
    setAccessibleName(name);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, kMessageColour);
    setPalette(colours);
    // The column decides the width, never the text; the height is the lines', never the text's.
    setSizePolicy(QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed));
    setMinimumWidth(fontMetrics().averageCharWidth() * kLeastChars);
    const QMargins margins = contentsMargins();
    setFixedHeight(fontMetrics().lineSpacing() * lines + margins.top() + margins.bottom());
}

QLabel* MakeMessageLabel(QWidget* parent, const QString& name, int lines) {
    return new MessageLabel(parent, name, lines);
}
