# `cmake --install` lays out a portable folder: the program at its root, the updater and its list
# of sources in bin/, the icon and a desktop entry that starts the program in that folder. CPack
# makes a .tar.gz of the folder and a .deb that puts it in /opt/quorvela.
set(QUORVELA_DEB_PREFIX /opt/quorvela)

if(TARGET quorvela)
  install(TARGETS quorvela RUNTIME DESTINATION .)
endif()
install(TARGETS Caricavo RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/tools/updater/caricavo.ini DESTINATION bin)
if(TARGET quorvela_icon_png)
  # The icon is rendered at build time; a plain build makes it so that installing finds it.
  add_custom_target(quorvela_installed_icon ALL)
  add_dependencies(quorvela_installed_icon quorvela_icon_png)
  install(FILES ${PROJECT_BINARY_DIR}/app/quorvela.png DESTINATION .)
endif()

# The desktop entry needs the folder's absolute path, known only when installing. Inside CPack's
# staging folder the final place is not known yet: the .deb's is QUORVELA_DEB_PREFIX; the .tar.gz
# may be unpacked anywhere, so its entry finds its folder from its own location (%k).
install(CODE "
  set(QUORVELA_DEB_PREFIX \"${QUORVELA_DEB_PREFIX}\")
  set(QUORVELA_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake\")
")

set(CPACK_PACKAGE_NAME quorvela)
set(CPACK_PACKAGE_VENDOR Quorvela)
set(CPACK_PACKAGE_CONTACT "Quorvela <quorvela@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackPrefix.cmake)
include(CPack)
