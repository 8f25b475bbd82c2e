/*
 * Reads the typed texts into a form that carries both the values and a message for each faulty
 * field. Reading goes on past a fault, so one pass can report several fields at once. The numbers
 * are read first because their count decides which stake fields are open, and a trial play then
 * finds the faults that only the combination shows. Settings are filled in along the way but
 * handed over only if FirstMessage finds nothing.
 */
#include "progressions/progression_form.h"

#include "bets/bet_numbers.h"
#include "bets/typed_list.h"
#include "play/played_wheels.h"
#include "play/stake_text.h"
#include "text/italian_format.h"
#include "text/trimmed.h"
#include "text/typed_count.h"

#include <array>

namespace {

constexpr int kMostGainPercent = 1'000;
constexpr std::string_view kNoColpi = "I colpi vanno da 1 a 200.";
constexpr std::string_view kNotAGain =
    "Scrivere un importo in euro, per esempio 10, o una percentuale, per esempio 20%.";
constexpr std::string_view kNotAnAmount = "Scrivere un importo in euro, per esempio 500 o 12,50.";
constexpr std::string_view kNoCapital = "Il capitale deve essere pi\xC3\xB9 di 0 \xE2\x82\xAC.";

// An amount in euros to the cent, 0 or more; nullopt when the text is none. The stakes' reading,
// whose step of 5 cents binds stakes only.
std::optional<Cents> ReadAmount(std::string_view text) {
    const StakeReading reading = ReadStakeText(text);
    // A refused reading whose cents are off the 5-cent step is a good amount that only breaks the
    // stake rule: "500,02" gives 50002, remainder 2, and is kept. Text that is no amount gives 0
    // cents with an error, remainder 0, and is rejected. Blank text has no error and reads as 0.
    if (reading.cents < 0 || (!reading.ok() && reading.cents % kStakeStep == 0)) return std::nullopt;
    return reading.cents;
}

std::string FirstCostProblem(Cents cost) {
    if (cost >= kLeastCost && cost <= kMostCost && cost % kStakeStep == 0) return {};
    return "Il primo colpo costa da " + ItalianMoney(kLeastCost) + " a " + ItalianMoney(kMostCost) +
           " \xE2\x82\xAC, in multipli di 0,05 \xE2\x82\xAC.";
}

void ReadGain(std::string_view text, ProgressionSettings& settings, std::string& message) {
    text = Trimmed(text);
    if (text.ends_with('%')) {
        const TypedCount percent = ReadTypedCount(Trimmed(text.substr(0, text.size() - 1)), kMostGainPercent);
        if (percent.fault == CountFault::NotACount)
            message = std::string(kNotAGain);
        else if (!percent.ok())
            message = percent.message;
        // Set even after a fault; the message then keeps these settings from reaching the form.
        settings.gainKind = GainKind::Percent;
        settings.gainPercent = static_cast<int>(percent.value);
        return;
    }
    // A blank gain reads as 0 euros, so it asks only that a win pay back the spending.
    const std::optional<Cents> euros = ReadAmount(text);
    if (!euros) message = std::string(kNotAGain);
    settings.gainKind = GainKind::Euro;
    settings.gainCents = euros.value_or(0);
}

}  // namespace

std::string ProgressionForm::FirstMessage() const {
    // Kept in a local because the loop below takes its address. The numbersNote is left out of the
    // list, as it does not stop a plan.
    const std::string stakes = stakeFields.FirstMessage();
    for (const std::string* message : {&numbersMessage, &wheelsMessage, &stakes, &colpiMessage, &gainMessage,
                                       &capitalMessage, &firstMessage}) {
        if (!message->empty()) return *message;
    }
    return {};
}

ProgressionForm ReadProgressionForm(const ProgressionTexts& texts) {
    ProgressionForm form;
    const BetNumbers read = ReadBetNumbers(texts.numbers);
    form.numbers.assign(read.numbers.begin(), read.numbers.end());
    form.numbersNote = LeftOutNote(read.leftOut, " dal testo dei numeri");
    form.wheels = ReadPlayedWheels(texts.wheels).wheels;
    form.stakeFields = ReadStakeFields(texts.stakes, form.numbers.size());
    const PlayCheck check = MakePlay(form.numbers, form.wheels, form.stakeFields.stakes);
    // Cost and cap problems match none of these branches on purpose: the plan chooses its own
    // scale, so they are no fault of the form.
    for (const PlayProblem& problem : check.problems) {
        if (problem.field == PlayField::Numbers) form.numbersMessage = problem.message;
        if (problem.field == PlayField::Wheels) form.wheelsMessage = problem.message;
        if (problem.field == PlayField::Stake) form.stakeFields.TellStake(problem.sort, problem.message);
    }
    // The missing-stake message is held back while an open field is unreadable, since the stake
    // may be the very one that did not read.
    const bool staked = check.play.cost > 0 || !form.stakeFields.read;
    if (!staked) form.stakeFields.TellCost(std::string(kNoProgressionStake));

    ProgressionSettings settings;
    const TypedCount colpi = ReadTypedCount(texts.colpi, kMostProgressionColpi);
    if (colpi.fault == CountFault::NotACount)
        form.colpiMessage = std::string(kNotACount);
    else if (!colpi.ok())
        form.colpiMessage = colpi.message;
    else if (colpi.value == 0)
        form.colpiMessage = std::string(kNoColpi);
    settings.colpi = static_cast<int>(colpi.value);
    ReadGain(texts.gain, settings, form.gainMessage);
    const std::optional<Cents> capital = ReadAmount(texts.capital);
    // A blank capital reads as 0 and so gets the second message, not the first.
    if (!capital)
        form.capitalMessage = std::string(kNotAnAmount);
    else if (*capital == 0)
        form.capitalMessage = std::string(kNoCapital);
    settings.capital = capital.value_or(0);
    // Blank leaves firstCost at 0, which the plan takes as the stakes as given. ReadAmount lets
    // 0,07 through, and FirstCostProblem then refuses it for its step.
    if (!Trimmed(texts.first).empty()) {
        const std::optional<Cents> first = ReadAmount(texts.first);
        form.firstMessage = first ? FirstCostProblem(*first) : std::string(kNotAnAmount);
        settings.firstCost = first.value_or(0);
    }

    if (!form.FirstMessage().empty()) return form;
    settings.numbers = form.numbers;
    settings.wheels = form.wheels;
    settings.stakes = form.stakeFields.stakes;
    form.settings = std::move(settings);
    return form;
}
