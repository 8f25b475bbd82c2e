#include "play/play_form.h"

#include "bets/bet_numbers.h"
#include "play/played_wheels.h"
#include "text/trimmed.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view kNotACount = "Scrivere un numero intero, o \"tutti\".";
constexpr std::string_view kNoColpi =
    "I colpi vanno da 1 in su, o \"tutti\" per ogni estrazione dopo quella mostrata.";

}  // namespace

std::string LeftOutNote(const std::vector<std::string>& pieces) {
    if (pieces.empty()) return {};
    std::string note =
        pieces.size() == 1 ? "Tralasciato dal testo dei numeri: " : "Tralasciati dal testo dei numeri: ";
    for (std::size_t k = 0; k < pieces.size(); ++k) note += (k > 0 ? ", \"" : "\"") + pieces[k] + '"';
    return note + '.';
}

ColpiReading ReadColpiText(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text == "tutti" || text == "tutte") return {};
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {0, std::string(kNotACount)};
    std::int64_t count = 0;
    for (const char digit : text)
        count = std::min<std::int64_t>(count * 10 + (digit - '0'), std::numeric_limits<int>::max());
    if (count == 0) return {0, std::string(kNoColpi)};
    return {static_cast<int>(count), {}};
}

std::string PlayForm::FirstMessage() const {
    if (!numbersMessage.empty()) return numbersMessage;
    if (!wheelsMessage.empty()) return wheelsMessage;
    const std::string stakes = stakeFields.FirstMessage();
    return stakes.empty() ? colpiMessage : stakes;
}

PlayForm ReadPlayForm(const PlayFormTexts& texts) {
    PlayForm form;
    const BetNumbers read = ReadBetNumbers(texts.numbers);
    form.numbers.assign(read.numbers.begin(), read.numbers.end());
    form.numbersNote = LeftOutNote(read.leftOut);
    form.wheels = ReadPlayedWheels(texts.wheels).wheels;
    form.stakeFields = ReadStakeFields(texts.stakes, form.numbers.size());

    PlayCheck check = MakePlay(form.numbers, form.wheels, form.stakeFields.stakes);
    const bool numbersFault =
        std::any_of(check.problems.begin(), check.problems.end(),
                    [](const PlayProblem& problem) { return problem.field == PlayField::Numbers; });
    for (PlayProblem& problem : check.problems) {
        switch (problem.field) {
            case PlayField::Numbers:
                form.numbersMessage = std::move(problem.message);
                break;
            case PlayField::Wheels:
                form.wheelsMessage = std::move(problem.message);
                break;
            case PlayField::Stake:
                form.stakeFields.TellStake(problem.sort, std::move(problem.message));
                break;
            case PlayField::Cost:
            case PlayField::Cap:
                // The cost is judged only on stakes that read, in fields that the numbers open.
                if (form.stakeFields.read && !numbersFault)
                    form.stakeFields.TellCost(std::move(problem.message));
                break;
        }
    }
    ColpiReading colpi = ReadColpiText(texts.colpi);
    form.colpi = colpi.colpi;
    form.colpiMessage = std::move(colpi.error);
    if (check.ok() && form.stakeFields.read && form.colpiMessage.empty()) form.play = std::move(check.play);
    return form;
}
