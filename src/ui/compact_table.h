#pragma once

class QTableView;

// A table of figures to read, not to edit: rows as high as a line of text, so a screen shows many of
// them, without the rows' numbers, and no cell opens for typing.
void ShowCompactRows(QTableView& view);

// The height of one such row, for a table sized to show a given number of them.
int CompactRowHeight(const QTableView& view);
