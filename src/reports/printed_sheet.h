#pragma once

#include <string>
#include <vector>

// What a window prints or saves as PDF: lines at the head of the first page, then cells of the
// same size laid out several across, then tables, flowing onto as many pages as they need, each page
// closed by a footer that says which page it is ("Pagina 2 di 5") and then `footer`. The texts are
// the program's own, ready to print; how they are painted is the window's.
struct PrintedCell {
    std::string title;               // "Colonna 12"
    std::string big;                 // what the player copies onto the slip, in large print
    std::vector<std::string> lines;  // under it, in the body's size
};

// A table as the window shows it: a header row (a line break in a header starts its second line)
// and the rows' texts in the order on the screen. A table longer than a page goes on over the next
// ones, its header repeated on each.
struct PrintedTable {
    std::string caption;  // over the table, "Numeri dopo la spia"; may be empty
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct PrintedSheet {
    std::string title;
    std::vector<std::string> heading;
    std::vector<PrintedCell> cells;
    int across = 3;
    std::vector<PrintedTable> tables;
    std::string footer;
};

// "Pagina 2 di 5 · dal concorso 48 del 2019 (23/04/2019)".
std::string PageFooter(const PrintedSheet& sheet, int page, int pages);
