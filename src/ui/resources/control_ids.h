#pragma once

// Resource and control ids of the main window and the About box.
namespace ids {

inline constexpr int kAboutTemplate = 100;
inline constexpr int kMainTemplate = 102;
inline constexpr int kProgramIcon = 128;
inline constexpr int kCloseBitmap = 131;

inline constexpr int kAboutCommand = 16;         // window menu item; ids 16 to 31 all open the About box
inline constexpr int kStatisticsCommand = 48;    // window menu item "Statistiche..."
inline constexpr int kBalanceChartCommand = 64;  // window menu item "Grafico del saldo..."
inline constexpr int kEuroPlayCommand = 80;      // window menu item "Giocata in euro..."
inline constexpr int kMethodsCommand = 96;       // window menu item "Metodi..."
inline constexpr int kMyBetsCommand = 112;       // window menu item "Le mie giocate..."
inline constexpr int kSystemsCommand = 128;      // window menu item "Sistemi..."
inline constexpr int kReloadCommand = 144;       // window menu item "Ricarica estrazioni"
inline constexpr int kSaveReportCommand = 160;   // window menu item "Salva rapporto..."
inline constexpr int kEditRecallCommand = 176;   // window menu item "Modifica la giocata richiamata"
inline constexpr int kProgressionsCommand = 192;  // window menu item "Progressioni..."

inline constexpr int kFirstNumberField = 1001;  // 1001 + 5w + i: place i of wheel w
inline constexpr int kLastNumberField = 1055;
inline constexpr int kReport = 1058;
inline constexpr int kDrawOfYear = 1063;
inline constexpr int kYear = 1064;
inline constexpr int kDate = 1065;
inline constexpr int kNumbersText = 1066;
inline constexpr int kWheelsText = 1067;

inline constexpr int kFirstToggle = 1101;  // 1101 + k: toggle flag k (numbers 1..90, then 12 wheels)
inline constexpr int kLastNumberToggle = 1190;
inline constexpr int kFirstWheelToggle = 1191;
inline constexpr int kLastToggle = 1202;

inline constexpr int kPrevDraw = 1210;
inline constexpr int kNextDraw = 1211;
inline constexpr int kPrevisione = 1212;
inline constexpr int kVincite = 1213;

inline constexpr int kHelp = 57670;
inline constexpr int kAggiornaEstrazioni = 57671;
inline constexpr int kSalvaGiocata = 57672;

}  // namespace ids
