#pragma once

#include "play/payout.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the player sets for a bet of the journal in "Le mie giocate": its own stakes and colpi, whether
// he really played it, whether it is hidden, and a note. The journal stays as the program saved it;
// these live in a file of their own beside it, one line per bet they concern:
//
//   LINE <tab> DIGEST <tab> STAKES <tab> COLPI <tab> MARKS <tab> NOTE
//
// LINE is the journal's line (from 1, empty lines counted); DIGEST the 16 hex digits of that line's
// bytes, so that a line edited by hand never lends its settings to another bet; STAKES "-" for the
// window's stakes, else SORT=CENTS joined by commas ("ambo=100,terno=50"); COLPI "-" with the
// window's stakes, else a count or "tutti"; MARKS "-", or "davvero" and "nascosta" joined by a comma;
// NOTE the rest of the line, in UTF-8. Empty lines and lines that start with "#" are passed over.

inline constexpr std::string_view kBetSettingsFileName = "giocateLotto-impostazioni.txt";

// The settings' file of a journal: in its folder.
inline std::filesystem::path BetSettingsPathFor(const std::filesystem::path& journal) {
    return journal.parent_path() / std::filesystem::path(kBetSettingsFileName);
}

// A bet's own play: its stakes and its colpi (0 for every draw after the saved one).
struct OwnPlay {
    SortStakes stakes{};
    int colpi = 0;

    friend bool operator==(const OwnPlay&, const OwnPlay&) = default;
};

struct BetSettings {
    int line = 0;  // the journal's
    std::uint64_t digest = 0;
    std::optional<OwnPlay> own;  // none: priced by the window's stakes and colpi
    bool played = false;         // "Giocata davvero"
    bool hidden = false;         // out of the list and the totals until "Mostra nascoste"
    std::string note;            // one line of UTF-8
    int fileLine = 0;            // where the file held it, 0 for settings not yet written

    // Nothing set: such a bet needs no line of the file.
    bool Empty() const { return !own && !played && !hidden && note.empty(); }
    friend bool operator==(const BetSettings&, const BetSettings&) = default;
};

// A line of the file that gives no settings, and why.
struct RefusedSettingsLine {
    int line = 0;  // the settings file's, from 1
    std::string reason;
    std::string text;  // as it stands, written back so that nothing the player wrote is lost
};

struct BetSettingsFile {
    std::vector<BetSettings> bets;  // by journal line, each line once
    std::vector<RefusedSettingsLine> refused;

    // The settings of a journal line, null for none.
    const BetSettings* Of(int journalLine) const;
    // Puts `settings` in the place of those of its line; settings with nothing set take the line out.
    void Set(const BetSettings& settings);
};

// The digest of a journal line's bytes, its line end left out (FNV-1a, 64 bits).
std::uint64_t JournalLineDigest(std::string_view lineBytes);

// Every line of the file's bytes; a line it cannot read is refused with its reason, the rest are read.
BetSettingsFile ReadBetSettings(std::string_view bytes);

// The whole file: a first line that says what it is, the bets by journal line, the refused lines
// last as they stood.
std::string BetSettingsText(const BetSettingsFile& file);

// "ambo=100,terno=50": the stakes as the file writes them.
std::string StakesFieldText(const SortStakes& stakes);
