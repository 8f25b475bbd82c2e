/*
 * Builds a page's closing line, with the middle dot only before a non-empty footer.
 */
#include "reports/printed_sheet.h"

std::string PageFooter(const PrintedSheet& sheet, int page, int pages) {
    std::string text = "Pagina " + std::to_string(page) + " di " + std::to_string(pages);
    if (!sheet.footer.empty()) text += " \xC2\xB7 " + sheet.footer;
    return text;
}
