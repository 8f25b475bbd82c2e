// The operator's archive parser and the conversion on arbitrary bytes, then the plan against an
// existing history taken from the same bytes: whatever the input, no crash and no sanitizer report,
// and a conversion that succeeds gives the program's reader exactly its draws.
#include "archive/draw_archive.h"
#include "archive/history_reader.h"
#include "updater/core/history_text.h"
#include "updater/core/update_plan.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ConvertedHistory converted = ConvertOfficialText(bytes);
    if (converted.ok()) {
        DrawArchive archive;
        const int count = ParseHistory(archive, converted.history);
        if (count != static_cast<int>(converted.draws.size())) std::abort();
        for (int index = 1; index <= count; ++index) {
            if (!(archive[index] == converted.draws[static_cast<std::size_t>(index - 1)])) std::abort();
        }
    }
    // The first half as the storico.txt already there, in whichever format it looks like.
    const UpdatePlan plan = PlanUpdate(bytes, bytes.substr(0, size / 2));
    (void)OutcomeText(plan);
    return 0;
}
