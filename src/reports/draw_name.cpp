/*
 * Names a draw by the number and year that DescribeDraw gives, with the date from the archive. The
 * slot is checked before it is read, so an index without one gives empty parentheses.
 */
#include "reports/draw_name.h"

#include "browse/draw_cursor.h"
#include "text/italian_format.h"

std::string DrawName(const DrawArchive& archive, int drawCount, int index) {
    std::int32_t cachedYear = 0;
    std::int32_t cachedFirst = 0;
    const ShownDraw shown = DescribeDraw(archive, drawCount, index, cachedYear, cachedFirst);
    return "concorso " + std::to_string(shown.drawOfYear) + " del " + std::to_string(shown.year) + " (" +
           (archive.HasSlot(index) ? DrawDateText(archive[index].Date()) : std::string()) + ")";
}
