#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Every way of choosing numbers that "Metodi" plays, in one table: the chooser lists its rows in
// order, the scenario command finds a method by its name, the fuzz target plays every row, and the
// window opens only the fields a row uses. A method is one row here and one case of Pick in
// case_sequence.cpp.
enum class MethodKind { Ritardatari, Frequenti, NumeriFissi, Caso };

// The settings a method reads besides the wheel, the colpi and the stakes.
enum class MethodInput : std::uint8_t {
    PickCount = 1U << 0U,  // "Numeri": how many numbers it picks
    Window = 1U << 1U,     // "Finestra": the wheel's draws it counts
    Seed = 1U << 2U,       // "Seme": where its random numbers start
    Bet = 1U << 3U,        // the bet on the main window
};

constexpr std::uint8_t operator|(MethodInput a, MethodInput b) {
    return static_cast<std::uint8_t>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

struct MethodInfo {
    MethodKind kind;
    std::string_view caption;       // the chooser's text
    std::string_view scenarioName;  // the `metodo` command's NOME
    std::uint8_t inputs;            // MethodInput flags

    constexpr bool Uses(MethodInput input) const { return (inputs & static_cast<std::uint8_t>(input)) != 0; }
};

inline constexpr std::array<MethodInfo, 4> kMethods = {{
    {MethodKind::Ritardatari, "Ritardatari", "ritardatari",
     static_cast<std::uint8_t>(MethodInput::PickCount)},
    {MethodKind::Frequenti, "Frequenti", "frequenti", MethodInput::PickCount | MethodInput::Window},
    {MethodKind::NumeriFissi, "Numeri fissi", "fissi", static_cast<std::uint8_t>(MethodInput::Bet)},
    {MethodKind::Caso, "Caso", "caso", MethodInput::PickCount | MethodInput::Seed},
}};

// Each row stands at its kind's place, so a kind finds its row directly.
inline constexpr bool kRowsInKindOrder = [] {
    for (std::size_t at = 0; at < kMethods.size(); ++at) {
        if (kMethods[at].kind != static_cast<MethodKind>(at)) return false;
    }
    return true;
}();
static_assert(kRowsInKindOrder, "kMethods lists every MethodKind once, in the enum's order");

constexpr const MethodInfo& MethodOf(MethodKind kind) { return kMethods[static_cast<std::size_t>(kind)]; }

constexpr bool UsesInput(MethodKind kind, MethodInput input) { return MethodOf(kind).Uses(input); }
