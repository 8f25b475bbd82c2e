# One line per fuzz target; the name is also the folder of its seed corpus under fuzz/corpus.
# MAX_LEN is the longest input scripts/test lets the fuzzer make of it, so that no long seed sets
# the length of every input (a seed longer than that is read cut to it; tests/fuzz runs it whole).
# Each history input pays for every wheel's figures (4,005 pairs on twelve wheels) and every method
# whatever its length, so that target tries some tens of inputs a second at any length; 2048 bytes
# still hold some sixty lines of a history.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_history_reader.cpp)
  quorvela_fuzz(fuzz_history_reader MAX_LEN 2048 SOURCES fuzz_history_reader.cpp LINK qv_methods qv_reports qv_systems qv_play qv_stats qv_browse qv_archive)
endif()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_journal.cpp)
  quorvela_fuzz(fuzz_journal MAX_LEN 4096 SOURCES fuzz_journal.cpp LINK qv_reports qv_bets)
endif()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_official_parser.cpp)
  quorvela_fuzz(fuzz_official_parser MAX_LEN 4096 SOURCES fuzz_official_parser.cpp LINK qv_updater_core)
endif()
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_systems.cpp)
  quorvela_fuzz(fuzz_systems MAX_LEN 4096 SOURCES fuzz_systems.cpp LINK qv_reports qv_systems qv_play qv_archive)
endif()
