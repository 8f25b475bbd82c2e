# The whole program for Windows x86-64: MinGW-w64 (POSIX threads, shared runtime DLLs) with the Qt,
# libzip and zlib that scripts/windows-deps builds into its cache prefix. Qt's own toolchain file
# there loads the compiler settings the prefix was built with, so the program and Qt agree.
if(DEFINED ENV{QUORVELA_WINDOWS_CACHE})
  set(QUORVELA_WINDOWS_CACHE "$ENV{QUORVELA_WINDOWS_CACHE}")
else()
  set(QUORVELA_WINDOWS_CACHE "$ENV{HOME}/.cache/quorvela/windows-qt")
endif()
set(QUORVELA_WINDOWS_PREFIX "${QUORVELA_WINDOWS_CACHE}/prefix" CACHE PATH "Qt, libzip and zlib for Windows")
if(NOT EXISTS "${QUORVELA_WINDOWS_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "No Qt for Windows in ${QUORVELA_WINDOWS_PREFIX}: run scripts/windows-deps first")
endif()
include("${QUORVELA_WINDOWS_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")

# The DLLs a program built here loads before it is installed: Qt's, libzip's and MinGW's runtime.
# Kept in the cache, where scripts/screenshots reads it too.
set(QUORVELA_WINDOWS_DLL_DIRS
    "${QUORVELA_WINDOWS_PREFIX}/bin"
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix
    /usr/x86_64-w64-mingw32/lib)
list(JOIN QUORVELA_WINDOWS_DLL_DIRS ":" dll_dirs)
set(QUORVELA_WINE_DLL_DIRS "${dll_dirs}" CACHE INTERNAL "Folders of the DLLs for Wine, colon-separated")

# Every Windows program the build or CTest runs (the icon renderer, the updater making storico.txt,
# test discovery) goes through Wine, in a prefix of the build's own. Qt's offscreen platform on
# Windows reads fonts only from QT_QPA_FONTDIR: the build gathers the faces the window asks for
# there (cmake/WindowsFonts.cmake).
set(CMAKE_CROSSCOMPILING_EMULATOR
    env "QUORVELA_WINE_DLL_DIRS=${dll_dirs}" "QT_QPA_FONTDIR=Z:${CMAKE_BINARY_DIR}/fonts"
    "${CMAKE_CURRENT_LIST_DIR}/../run-under-wine.sh" "${CMAKE_BINARY_DIR}/wine-prefix")
