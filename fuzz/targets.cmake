# One line per fuzz target; the name is also the folder of its seed corpus under fuzz/corpus.
# MAX_LEN is the longest input scripts/test lets the fuzzer make of it, so that no long seed sets
# the length of every input (a seed longer than that is read cut to it; tests/fuzz runs it whole).
# The history targets share one source and its corpus: an input's first byte picks what reads the
# archive among the target's own consumers (fuzz/history_input.h). Every wheel's figures (4,005 pairs
# on twelve wheels) cost the same at any length, about a hundred times the rest, so they have a target
# of their own; the methods run from the first draw, whose cost grows with the draws, and have one too,
# as has the progression followed over the history.
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_history_reader.cpp)
  set(history_libraries qv_methods qv_progressions qv_reports qv_systems qv_play qv_stats qv_browse qv_archive)
  quorvela_fuzz(fuzz_history_reader MAX_LEN 768 SOURCES fuzz_history_reader.cpp LINK ${history_libraries}
    DEFINES QUORVELA_FIRST_CONSUMER=kGroupsConsumer QUORVELA_LAST_CONSUMER=kSystemConsumer)
  quorvela_fuzz(fuzz_history_methods MAX_LEN 1024 SOURCES fuzz_history_reader.cpp LINK ${history_libraries}
    DEFINES QUORVELA_FIRST_CONSUMER=kMethodsConsumer QUORVELA_LAST_CONSUMER=kMethodsConsumer)
  quorvela_fuzz(fuzz_history_progression MAX_LEN 1024 SOURCES fuzz_history_reader.cpp LINK ${history_libraries}
    DEFINES QUORVELA_FIRST_CONSUMER=kProgressionConsumer QUORVELA_LAST_CONSUMER=kProgressionConsumer)
  quorvela_fuzz(fuzz_wheel_statistics MAX_LEN 2048 SOURCES fuzz_history_reader.cpp LINK ${history_libraries}
    DEFINES QUORVELA_FIRST_CONSUMER=kWheelStatisticsConsumer QUORVELA_LAST_CONSUMER=kWheelStatisticsConsumer)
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
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_system_columns.cpp)
  quorvela_fuzz(fuzz_system_columns MAX_LEN 1024 SOURCES fuzz_system_columns.cpp LINK qv_reports qv_systems qv_play)
endif()
