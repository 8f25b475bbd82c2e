#include "ui/figure_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace {

// The pen the style writes a cell's text with.
QColor TextColor(const QStyleOptionViewItem& option) {
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    return option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

}  // namespace

void FigureTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QHash<QString, QStaticText>& texts = cell.font.bold() ? m_bold : m_plain;
    QFont& font = cell.font.bold() ? m_boldFont : m_plainFont;
    if (font != cell.font) {
        texts.clear();
        font = cell.font;
    }
    auto found = texts.find(cell.text);
    if (found == texts.end()) {
        QStaticText text(cell.text);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), cell.font);
        found = texts.insert(cell.text, text);
    }
    const QWidget* widget = cell.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The style's room on either side of a cell's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    const QSize size = found->size().toSize();
    // A text on one line, wrapped or not, is a text that fits.
    if (size.width() > room.width()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QColor color = TextColor(cell);
    // The background, the selection and the focus as the style paints them, the text apart.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    painter->save();
    painter->setFont(font);
    painter->setPen(color);
    painter->drawStaticText(QStyle::alignedRect(cell.direction, cell.displayAlignment, size, room).topLeft(),
                            *found);
    painter->restore();
}
