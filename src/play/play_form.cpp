/*
 * Turns the typed texts of a bet, its stakes and its colpi into a play, or into messages placed
 * beside the fields at fault. ReadPlayForm reads the numbers first, since their count decides
 * which stake fields open, then hands numbers, wheels and stakes to MakePlay and sorts the
 * problems it returns by field. Stake messages land in the same StakeFieldsRead that the reading
 * filled, where an earlier message stays. The colpi are read apart and can withhold the play on
 * their own.
 */
#include "play/play_form.h"

#include "bets/bet_numbers.h"
#include "bets/typed_list.h"
#include "play/played_wheels.h"
#include "text/trimmed.h"
#include "text/typed_count.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view kNotColpi = "Scrivere un numero intero, o \"tutti\".";
constexpr std::string_view kNoColpi =
    "I colpi vanno da 1 in su, o \"tutti\" per ogni estrazione dopo quella mostrata.";

}  // namespace

ColpiReading ReadColpiText(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text == "tutti" || text == "tutte") return {};
    const TypedCount count = ReadTypedCount(text);
    if (count.fault == CountFault::NotACount) return {0, std::string(kNotColpi)};
    if (!count.ok()) return {0, count.message};
    // In ColpiReading 0 already means every draw after the one shown, so a typed 0 is refused;
    // passed on, it would play them all.
    if (count.value == 0) return {0, std::string(kNoColpi)};
    return {static_cast<int>(count.value), {}};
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
    form.numbersNote = LeftOutNote(read.leftOut, " dal testo dei numeri");
    // The reading's own error is dropped here: an empty set goes on to MakePlay, whose Wheels
    // problem supplies the message.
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
    // Moving the messages out left the problems in their list, so ok() still tells whether
    // MakePlay found any. It is not enough alone: a stake text that failed to read may still leave
    // an amount that MakePlay accepts.
    if (check.ok() && form.stakeFields.read && form.colpiMessage.empty()) form.play = std::move(check.play);
    return form;
}
