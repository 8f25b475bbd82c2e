#pragma once

#include "archive/draw_archive.h"
#include "methods/method_run.h"
#include "text/italian_format.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "Metodi" as its window shows it and "Salva rapporto..." saves it: the figures of the method's
// record and of what pure chance gives, each under its caption, and a row per ciclo.

enum MethodRecordRow : std::size_t {
    kRecordCycles,
    kRecordPositive,
    kRecordNegative,
    kRecordLongestRun,
    kRecordCurrentRun,
    kRecordSpent,
    kRecordGross,
    kRecordTax,
    kRecordNet,
    kRecordBalance,
    kRecordReturn,
    kRecordWithoutNumbers,
    kRecordRows
};
inline constexpr std::array<std::string_view, kRecordRows> kRecordCaptions = {
    "Cicli",
    "Positivi",
    "Negativi",
    "Serie negativa pi\xC3\xB9 lunga",
    "Serie negativa attuale",
    "Spesa",
    "Vincite lorde",
    "Ritenuta",
    "Vincite nette",
    "Saldo",
    "Resa",
    "Colpi senza numeri sulla ruota"};

enum MethodChanceRow : std::size_t {
    kChanceDrawPays,
    kChanceCyclePositive,
    kChanceReturn,
    kChanceInterval,
    kChanceRows
};
inline constexpr std::array<std::string_view, kChanceRows> kChanceCaptions = {
    "Un colpo vince (p)", "Un ciclo \xC3\xA8 positivo", "Resa attesa",
    "Positivi che d\xC3\xA0 il puro caso (95 %)"};

using MethodRecordTexts = std::array<std::string, kRecordRows>;
using MethodChanceTexts = std::array<std::string, kChanceRows>;

// The figures of a result that has its cicli. Grouping::Thousands writes them as the window shows
// them ("1.234,00 €"); Grouping::None as a spreadsheet reads them best ("1234,00", no currency).
MethodRecordTexts RecordTexts(const MethodResult& result, Grouping grouping);
MethodChanceTexts ChanceTexts(const MethodResult& result, Grouping grouping);

// How a ciclo ended: "positivo al colpo 3", "negativo" or "in corso".
std::string CycleOutcome(const MethodCase& played);

// The CSV of the report: the settings as the window shows them (caption and value, one line each),
// a blank line, the record, a blank line, chance's figures, a blank line, then the table of cicli
// under Ciclo;Dal;Al;Colpi;Numeri;Esito;Lordo;Ritenuta;Saldo.
using CaptionedValue = std::pair<std::string, std::string>;
std::string MethodCsv(const std::vector<CaptionedValue>& settings, const MethodResult& result,
                      const DrawArchive& archive);
