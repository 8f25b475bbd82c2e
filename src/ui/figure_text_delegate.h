#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the cells of a table of figures as the style does, with each cell's text laid out once
// and kept: the same few hundred numbers, pairs and dates come back at every paint, and laying out
// a cell's text afresh (twice: once to place it, once to draw it) was most of a table's paint.
// A text too wide for its cell is left to the style, which elides it.
class FigureTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // The texts laid out, in the table's font and in its bold for the rows marked; a new font
    // starts its texts anew.
    mutable QFont m_plainFont;
    mutable QFont m_boldFont;
    mutable QHash<QString, QStaticText> m_plain;
    mutable QHash<QString, QStaticText> m_bold;
};
