#include "play/play_form.h"

#include "bets/bet_numbers.h"
#include "play/played_wheels.h"
#include "play/stake_text.h"

#include <algorithm>

std::string PlayForm::FirstMessage() const {
    if (!numbersMessage.empty()) return numbersMessage;
    if (!wheelsMessage.empty()) return wheelsMessage;
    for (const std::string& message : stakeMessages) {
        if (!message.empty()) return message;
    }
    return costMessage;
}

PlayForm ReadPlayForm(const PlayFormTexts& texts) {
    PlayForm form;
    const BetNumbers read = ReadBetNumbers(texts.numbers);
    form.numbers.assign(read.numbers.begin(), read.numbers.end());
    form.wheels = ReadPlayedWheels(texts.wheels).wheels;

    SortStakes stakes{};
    bool stakesRead = true;
    for (std::size_t k = 0; k < kSortCount; ++k) {
        form.sortOpen[k] = static_cast<std::size_t>(form.numbers.size()) > k;
        if (!form.sortOpen[k]) continue;
        const StakeReading stake = ReadStakeText(texts.stakes[k]);
        stakes[k] = stake.cents;
        form.stakeMessages[k] = stake.error;
        stakesRead = stakesRead && stake.ok();
    }

    PlayCheck check = MakePlay(form.numbers, form.wheels, stakes);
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
                form.stakeMessages[static_cast<std::size_t>(problem.sort - 1)] = std::move(problem.message);
                break;
            case PlayField::Cost:
            case PlayField::Cap:
                // The cost is judged only on stakes that read, in fields that the numbers open.
                if (stakesRead && !numbersFault) form.costMessage = std::move(problem.message);
                break;
        }
    }
    if (check.ok() && stakesRead) form.play = std::move(check.play);
    return form;
}
