# The program folder on Windows. Windows looks for a program's DLLs in the program's own folder,
# so quorvela.exe and bin/Caricavo.exe each get the DLLs they import beside them, and Qt's plugins
# in the subfolders Qt looks for beside the program (platforms, styles, tls). There is no
# windeployqt for this target: tests/install/windows_imports_test.sh checks with objdump that
# every DLL a file imports is shipped or belongs to Windows.

# MinGW's runtime, as the compiler that built Qt and the program links it.
set(mingw_runtime "")
foreach(name IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${name} is")
  endif()
  list(APPEND mingw_runtime "${path}")
endforeach()
find_file(QUORVELA_ZLIB_DLL zlib1.dll PATHS ${QUORVELA_WINDOWS_PREFIX}/bin /usr/x86_64-w64-mingw32/lib
          NO_DEFAULT_PATH REQUIRED)

# The updater's libzip: its imported target is seen only where it is found, so found here as well.
find_package(libzip CONFIG REQUIRED)

set(qt_common_dlls
  $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)

function(quorvela_windows_runtime destination)
  cmake_parse_arguments(ARG "" "" "DLLS" ${ARGN})
  install(FILES ${qt_common_dlls} ${ARG_DLLS} ${mingw_runtime} DESTINATION ${destination})
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION ${destination}/platforms)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION ${destination}/styles)
endfunction()

# The program draws the chart; the updater downloads (Schannel is Windows' own TLS) and unzips.
quorvela_windows_runtime(. DLLS $<TARGET_FILE:Qt6::Charts>)
quorvela_windows_runtime(bin DLLS $<TARGET_FILE:Qt6::Network> $<TARGET_FILE:libzip::zip>
                                  ${QUORVELA_ZLIB_DLL})
install(FILES $<TARGET_FILE:Qt6::QSchannelBackendPlugin> DESTINATION bin/tls)

# The licence texts of everything the folder holds: the program's own (GPL-3.0-or-later), Qt's
# (LGPL/GPL, Qt Charts GPL-3.0), libzip's (BSD), zlib's, and MinGW's runtime (GCC runtime exception,
# winpthreads).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(DIRECTORY ${QUORVELA_WINDOWS_PREFIX}/licenses/ DESTINATION licenses)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/mingw-w64-gcc)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses/mingw-w64)

# The faces the windows are measured with, registered at start from fonts\ (ShippedFonts.cmake).
install(FILES ${QUORVELA_SHIPPED_FONTS} DESTINATION fonts)
set(licenses ${QUORVELA_SHIPPED_FONT_LICENSES})
while(licenses)
  list(POP_FRONT licenses folder file)
  install(FILES ${file} DESTINATION licenses/${folder})
endwhile()
