# What a Windows player downloads, both made from the program folder that `cmake --install` lays
# out in build/<preset>/windows-folder/Quorvela:
#   windows_zip        Quorvela-<version>-windows-x64.zip, the portable folder (it starts wherever
#                      it is unpacked and, its folder being writable, keeps its files there);
#   windows_installer  Quorvela-<version>-setup.exe, made with NSIS (packaging/windows/quorvela.nsi).
set(QUORVELA_WINDOWS_STAGE ${PROJECT_BINARY_DIR}/windows-folder)
set(QUORVELA_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/Quorvela-${PROJECT_VERSION}-windows-x64.zip)
set(QUORVELA_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/Quorvela-${PROJECT_VERSION}-setup.exe)

add_custom_target(windows_folder
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUORVELA_WINDOWS_STAGE}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${QUORVELA_WINDOWS_STAGE}/Quorvela
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${QUORVELA_WINDOWS_STAGE}/Quorvela -DSTRIP=${CMAKE_STRIP}
          -P ${PROJECT_SOURCE_DIR}/cmake/StripWindowsFolder.cmake
  COMMAND ${PROJECT_SOURCE_DIR}/tests/install/windows_imports_test.sh ${QUORVELA_WINDOWS_STAGE}/Quorvela
  COMMENT "Laying out the Windows program folder"
  VERBATIM)
add_dependencies(windows_folder quorvela Caricavo quorvela_installed_icon)

add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUORVELA_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${QUORVELA_WINDOWS_ZIP} --format=zip Quorvela
  WORKING_DIRECTORY ${QUORVELA_WINDOWS_STAGE}
  COMMENT "Making ${QUORVELA_WINDOWS_ZIP}"
  VERBATIM)
add_dependencies(windows_zip windows_folder)

find_program(QUORVELA_MAKENSIS makensis)
if(QUORVELA_MAKENSIS)
  add_custom_target(windows_installer
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${QUORVELA_WINDOWS_STAGE}/Quorvela
            -DOUTPUT=${QUORVELA_WINDOWS_STAGE}/uninstall-files.nsh
            -P ${PROJECT_SOURCE_DIR}/cmake/NsisFileList.cmake
    COMMAND ${QUORVELA_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
            -DAPP_DIR=${QUORVELA_WINDOWS_STAGE}/Quorvela
            -DFILE_LIST=${QUORVELA_WINDOWS_STAGE}/uninstall-files.nsh
            -DSIZE_KB_FILE=${QUORVELA_WINDOWS_STAGE}/size-kb.nsh
            -DLICENSE_FILE=${PROJECT_SOURCE_DIR}/LICENSE -DICON_FILE=${PROJECT_BINARY_DIR}/app/quorvela.ico
            -DOUTFILE=${QUORVELA_WINDOWS_SETUP}
            ${PROJECT_SOURCE_DIR}/packaging/windows/quorvela.nsi
    COMMENT "Making ${QUORVELA_WINDOWS_SETUP}"
    VERBATIM)
  add_dependencies(windows_installer windows_folder)
endif()
