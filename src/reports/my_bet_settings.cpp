/*
 * Reads and writes the text file that keeps stakes, colpi, marks and a note for each journal line.
 * ReadBetSettings cuts the bytes into lines and ReadLine checks the six tabbed fields; an empty
 * string from the readers means success, any other is the reason for refusal. Accepted bets stay
 * sorted by journal line, which the binary searches of Of and Set depend on. Refused lines are
 * kept as text and BetSettingsText writes them back, so saving loses none of them.
 */
#include "reports/my_bet_settings.h"

#include "play/play.h"
#include "play/play_form.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

constexpr std::string_view kNone = "-";
constexpr std::string_view kPlayedMark = "davvero";
constexpr std::string_view kHiddenMark = "nascosta";
constexpr std::string_view kAllColpi = "tutti";
// The leading # makes ReadBetSettings skip this line, and BetSettingsText writes it anew each
// time.
constexpr std::string_view kFirstLine =
    "# Quorvela: poste, colpi, segni e note delle giocate di giocateLotto.txt, una riga per giocata\n";
constexpr int kFieldCount = 6;
constexpr std::size_t kDigestDigits = 16;
constexpr std::size_t kMostLineDigits = 9;

// The pieces of `text` between the separators; the last takes the rest.
template <std::size_t N>
bool Split(std::string_view text, char separator, std::array<std::string_view, N>& pieces) {
    // Needs N - 1 separators; later ones stay in the last piece. "a=1=2" splits into "a" and
    // "1=2", which then fails as a number.
    for (std::size_t k = 0; k + 1 < N; ++k) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) return false;
        pieces[k] = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    pieces[N - 1] = text;
    return true;
}

// Gives at least one piece, an empty one for empty text, and keeps empty pieces between
// separators. The views point into `text`, which must outlive them.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

// from_chars takes a minus for signed types, so signs are refused first. A figure too large for
// the type fails too, as does one with anything left after it.
template <class Number>
bool ReadNumber(std::string_view text, Number& value, int base = 10) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size();
}

// The stakes' field, or why it does not read.
std::string ReadStakes(std::string_view text, SortStakes& stakes) {
    for (const std::string_view piece : Pieces(text, ',')) {
        std::array<std::string_view, 2> parts;
        if (!Split(piece, '=', parts)) return "Posta senza \"=\": \"" + std::string(piece) + "\".";
        const auto sort = std::find_if(kStakeSorts.begin(), kStakeSorts.end(),
                                       [&](const StakeSort& known) { return known.key == parts[0]; });
        if (sort == kStakeSorts.end()) return "Sorte sconosciuta: \"" + std::string(parts[0]) + "\".";
        Cents& stake = stakes[static_cast<std::size_t>(sort - kStakeSorts.begin())];
        // Zero stands for not yet set, which works because an accepted stake is at least 1.
        if (stake != 0) return "Sorte ripetuta: \"" + std::string(parts[0]) + "\".";
        // A stake past the cost of a colpo could never be played; the pricing tells the finer rules.
        if (!ReadNumber(parts[1], stake) || stake < 1 || stake > kMostCost)
            return "Posta non valida su " + std::string(sort->name) + ": servono centesimi da 1 a " +
                   std::to_string(kMostCost) + ".";
    }
    return {};
}

std::string ReadMarks(std::string_view text, BetSettings& settings) {
    if (text == kNone) return {};
    for (const std::string_view mark : Pieces(text, ',')) {
        bool& flag = mark == kPlayedMark ? settings.played : settings.hidden;
        // An unknown mark also binds to the hidden flag, so the names are tested before the flag
        // is set. A flag already true means the mark came twice.
        if ((mark != kPlayedMark && mark != kHiddenMark) || flag)
            return "Segno non valido: \"" + std::string(mark) + "\" (si scrive davvero, nascosta o -).";
        flag = true;
    }
    return {};
}

// One line of settings, or why it does not read.
std::string ReadLine(std::string_view text, BetSettings& settings) {
    std::array<std::string_view, kFieldCount> fields;
    if (!Split(text, '\t', fields))
        return "Campi mancanti: servono riga, impronta, poste, colpi, segni e nota separati da tabulazioni.";
    const auto& [line, digest, stakes, colpi, marks, note] = fields;
    // Nine digits at most keep the number within a 32-bit int.
    if (line.size() > kMostLineDigits || !ReadNumber(line, settings.line) || settings.line < 1)
        return "Riga del giornale non valida: \"" + std::string(line) + "\".";
    if (digest.size() != kDigestDigits || !ReadNumber(digest, settings.digest, 16))
        return "Impronta non valida: servono 16 cifre esadecimali.";
    if ((stakes == kNone) != (colpi == kNone)) return "Poste e colpi vanno insieme: tutti e due o nessuno.";
    if (stakes != kNone) {
        // Filled apart and copied only when both fields read, so the settings never hold half an
        // own play.
        OwnPlay own;
        if (std::string why = ReadStakes(stakes, own.stakes); !why.empty()) return why;
        const ColpiReading read = colpi.empty() ? ColpiReading{0, "vuoti"} : ReadColpiText(colpi);
        if (!read.error.empty()) return "Colpi non validi: \"" + std::string(colpi) + "\".";
        own.colpi = read.colpi;
        settings.own = own;
    }
    if (std::string why = ReadMarks(marks, settings); !why.empty()) return why;
    // The cast matters: where char is signed, the bytes of an accented letter are negative and
    // would pass for control characters. A tab that Split left in the note is caught here too.
    if (std::any_of(note.begin(), note.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return "Caratteri di controllo nella nota.";
    settings.note = note;
    return {};
}

std::string HexDigest(std::uint64_t digest) {
    std::string text(kDigestDigits, '0');
    // Fills from the last digit back and leaves the zeros in front, since ReadLine wants exactly
    // 16: 0x1f becomes fourteen zeros and 1f.
    for (std::size_t k = kDigestDigits; k-- > 0; digest >>= 4) text[k] = "0123456789abcdef"[digest & 0xF];
    return text;
}

// A note is one line of the file: what would end or split it becomes a blank.
std::string OneLine(std::string_view note) {
    std::string text(note);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return text;
}

}  // namespace

// Null when the line has no settings. The pointer leads into bets, so a later Set that inserts or
// erases can leave it dangling.
const BetSettings* BetSettingsFile::Of(int journalLine) const {
    const auto found = std::lower_bound(bets.begin(), bets.end(), journalLine,
                                        [](const BetSettings& bet, int line) { return bet.line < line; });
    return found != bets.end() && found->line == journalLine ? &*found : nullptr;
}

// Keeps one entry for a journal line: empty settings remove it, others replace it or go in at the
// place that preserves the order.
void BetSettingsFile::Set(const BetSettings& settings) {
    const auto found = std::lower_bound(bets.begin(), bets.end(), settings.line,
                                        [](const BetSettings& bet, int line) { return bet.line < line; });
    const bool present = found != bets.end() && found->line == settings.line;
    if (settings.Empty()) {
        if (present) bets.erase(found);
    } else if (present) {
        *found = settings;
    } else {
        bets.insert(found, settings);
    }
}

// This is 64-bit FNV-1a: XOR first, then multiply, with overflow wrapping as unsigned arithmetic
// does. The digests are stored in the settings file, so after a change here new ones would no
// longer match those already written. Empty text gives the offset basis.
std::uint64_t JournalLineDigest(std::string_view lineBytes) {
    constexpr std::uint64_t kOffsetBasis = 14'695'981'039'346'656'037ULL;
    constexpr std::uint64_t kPrime = 1'099'511'628'211ULL;
    std::uint64_t digest = kOffsetBasis;
    for (const char c : lineBytes) {
        digest ^= static_cast<unsigned char>(c);
        digest *= kPrime;
    }
    return digest;
}

BetSettingsFile ReadBetSettings(std::string_view bytes) {
    BetSettingsFile file;
    int number = 0;
    for (std::string_view text : Pieces(bytes, '\n')) {
        // Blank and # lines count too, so the number is the one a text editor shows.
        ++number;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty() || text.front() == '#') continue;
        BetSettings settings;
        settings.fileLine = number;
        std::string why = ReadLine(text, settings);
        // The first line for a bet wins; a later one for the same bet is refused and points back
        // to it.
        if (why.empty() && file.Of(settings.line) != nullptr) {
            why = "La riga " + std::to_string(settings.line) +
                  " del giornale ha gi\xC3\xA0 le sue impostazioni alla riga " +
                  std::to_string(file.Of(settings.line)->fileLine) + ".";
        }
        if (!why.empty()) {
            file.refused.push_back({number, std::move(why), std::string(text)});
            continue;
        }
        // A line that sets nothing stays read, so that it is not reported as refused.
        const auto at = std::lower_bound(file.bets.begin(), file.bets.end(), settings.line,
                                         [](const BetSettings& bet, int line) { return bet.line < line; });
        file.bets.insert(at, std::move(settings));
    }
    return file;
}

std::string StakesFieldText(const SortStakes& stakes) {
    std::string text;
    for (std::size_t k = 0; k < kStakeSorts.size(); ++k) {
        if (stakes[k] == 0) continue;
        text += (text.empty() ? "" : ",") + std::string(kStakeSorts[k].key) + '=' + std::to_string(stakes[k]);
    }
    return text;
}

std::string BetSettingsText(const BetSettingsFile& file) {
    std::string text(kFirstLine);
    for (const BetSettings& bet : file.bets) {
        if (bet.Empty()) continue;
        std::string marks;
        if (bet.played) marks = kPlayedMark;
        if (bet.hidden) marks += (marks.empty() ? "" : ",") + std::string(kHiddenMark);
        // Stakes that are all nothing would not read back: such a bet has the window's.
        const bool own = bet.own && bet.own->stakes != SortStakes{};
        // Stakes and colpi are either both dashes or both written, as ReadLine demands. An own
        // play with 0 colpi gets "tutti".
        text += std::to_string(bet.line) + '\t' + HexDigest(bet.digest) + '\t' +
                (own ? StakesFieldText(bet.own->stakes) : std::string(kNone)) + '\t' +
                (!own ? std::string(kNone)
                      : (bet.own->colpi > 0 ? std::to_string(bet.own->colpi) : std::string(kAllColpi))) +
                '\t' + (marks.empty() ? std::string(kNone) : marks) + '\t' + OneLine(bet.note) + '\n';
    }
    // Refused lines go last, as they were read except for a carriage return at the end.
    for (const RefusedSettingsLine& refused : file.refused) text += refused.text + '\n';
    return text;
}
