# `cmake --install` lays out a portable folder: the program at its root, the updater and its list
# of sources in bin/, the icon, a desktop entry that starts the program in that folder, the
# official archive snapshot, a storico.txt made from it and the licence. CPack makes a .tar.gz of
# the folder and a .deb that puts it in /usr/lib/quorvela, with the command, menu entry, icons,
# metainfo and copyright where Debian keeps them. On Windows the folder holds the DLLs and Qt's
# plugins instead of a desktop entry (WindowsRuntime.cmake), and WindowsPackages.cmake makes the
# portable zip and the installer.
set(QUORVELA_DEB_PREFIX /usr/lib/quorvela)
set(QUORVELA_APP_ID it.quorvela.Quorvela)
set(QUORVELA_SNAPSHOT ${PROJECT_SOURCE_DIR}/data/storico-ufficiale-2026-08-21.zip)
# Files and folders made while packaging get these modes whatever the packager's umask: a history
# that only root could read would make every user's first start fail.
set(QUORVELA_DATA_MODE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Qt's own Italian texts (file dialogs, edit menus) go with every package; the program loads them
# from translations/ beside it (dialogkit/qt_translations.h).
find_file(QUORVELA_QTBASE_IT qtbase_it.qm
  PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH)
if(NOT QUORVELA_QTBASE_IT)
  message(FATAL_ERROR "qtbase_it.qm not found: install Qt's translations (Debian: qt6-translations-l10n)")
endif()

if(WIN32)
  # The Windows Qt has no translations of its own, so the programs run from the build folder (the
  # window tests, the scenarios, the screenshots) find Qt's Italian texts beside them, as they do
  # in the program folder.
  set(programs_in_build quorvela quorvela_scenario)
  if(QUORVELA_BUILD_TESTS)
    list(APPEND programs_in_build main_window_test)
  endif()
  add_custom_target(qt_translations_in_build ALL)
  foreach(program IN LISTS programs_in_build)
    add_custom_command(TARGET qt_translations_in_build POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:${program}>/translations
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUORVELA_QTBASE_IT} $<TARGET_FILE_DIR:${program}>/translations
      VERBATIM)
  endforeach()
endif()

if(TARGET quorvela)
  install(TARGETS quorvela RUNTIME DESTINATION .)
endif()
install(TARGETS Caricavo RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/tools/updater/caricavo.ini DESTINATION bin PERMISSIONS ${QUORVELA_DATA_MODE})
install(FILES ${QUORVELA_QTBASE_IT} DESTINATION translations PERMISSIONS ${QUORVELA_DATA_MODE})
if(TARGET quorvela_icon_png)
  # The icons are rendered at build time; a plain build makes them so that installing finds them.
  add_custom_target(quorvela_installed_icon ALL)
  add_dependencies(quorvela_installed_icon quorvela_icon_png)
  install(FILES ${PROJECT_BINARY_DIR}/app/quorvela.png DESTINATION . PERMISSIONS ${QUORVELA_DATA_MODE})
endif()
install(FILES ${QUORVELA_SNAPSHOT} DESTINATION . PERMISSIONS ${QUORVELA_DATA_MODE})
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . PERMISSIONS ${QUORVELA_DATA_MODE})
endif()

# A cross build runs the updater through its emulator (Wine), which sees this machine's root as
# drive Z:.
set(updater_command "")
foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
  string(APPEND updater_command "\"${word}\" ")
endforeach()
set(host_root "")
if(CMAKE_CROSSCOMPILING AND WIN32)
  set(host_root "Z:")
endif()

# The first storico.txt is the snapshot read by the updater itself, with every check of a download.
# An install over a folder in use leaves its storico.txt as it is.
install(CODE "
  set(history \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/storico.txt\")
  if(NOT EXISTS \"\${history}\")
    message(STATUS \"Installing: \${history} from ${QUORVELA_SNAPSHOT}\")
    execute_process(COMMAND ${updater_command}\"$<TARGET_FILE:Caricavo>\" --quiet
                            --source \"${host_root}${QUORVELA_SNAPSHOT}\"
                            --history \"${host_root}\${history}\" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"The updater could not make storico.txt from ${QUORVELA_SNAPSHOT}\")
    endif()
    file(CHMOD \"\${history}\" PERMISSIONS ${QUORVELA_DATA_MODE})
  endif()
")

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackages.cmake)
  return()
endif()

# The desktop entry needs the folder's absolute path, known only when installing (DesktopEntry.cmake).
install(CODE "
  set(QUORVELA_DEB_PREFIX \"${QUORVELA_DEB_PREFIX}\")
  set(QUORVELA_APP_ID \"${QUORVELA_APP_ID}\")
  set(QUORVELA_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
  set(QUORVELA_ICON_DIR \"${PROJECT_BINARY_DIR}/icons/hicolor\")
  set(QUORVELA_PACKAGING_DIR \"${PROJECT_SOURCE_DIR}/packaging\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(QUORVELA_DATA_MODE \"${QUORVELA_DATA_MODE}\")
  set(QUORVELA_SYSTEM_SETTINGS_DIR \"${QUORVELA_SYSTEM_SETTINGS_DIR}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake\")
")

set(CPACK_PACKAGE_NAME quorvela)
set(CPACK_PACKAGE_VENDOR Quorvela)
set(CPACK_PACKAGE_CONTACT "Quorvela <quorvela@quorvela.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not name: the fonts the window's layout is measured with (C059, Liberation
# Sans). The libraries found by dpkg-shlibdeps are added to these; Qt's own packages bring its X
# display plugin and OpenSSL. The updater's downloads check the server against the system's roots.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# CPack puts the summary first and indents these lines as Debian's long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvela shows the history of the Italian Lotto draws one draw at a time,
composes a bet with the number and wheel buttons, keeps a journal of the
saved bets and evaluates a bet against every later draw. Its updater,
Caricavo, brings the draws up to date from the official archive; the
package ships the archive up to 21/08/2026.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The updater's list of sources is the administrator's to change (DebianLayout.cmake puts it there).
configure_file(${PROJECT_SOURCE_DIR}/packaging/conffiles.in ${PROJECT_BINARY_DIR}/packaging/conffiles @ONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/packaging/conffiles)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPrefix.cmake)
include(CPack)
