#include "play/play_form.h"

#include "bets/bet_numbers.h"
#include "play/played_wheels.h"

#include <algorithm>

std::string PlayForm::FirstMessage() const {
    if (!numbersMessage.empty()) return numbersMessage;
    if (!wheelsMessage.empty()) return wheelsMessage;
    return stakeFields.FirstMessage();
}

PlayForm ReadPlayForm(const PlayFormTexts& texts) {
    PlayForm form;
    const BetNumbers read = ReadBetNumbers(texts.numbers);
    form.numbers.assign(read.numbers.begin(), read.numbers.end());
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
    if (check.ok() && form.stakeFields.read) form.play = std::move(check.play);
    return form;
}
