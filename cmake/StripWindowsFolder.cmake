# Strips what a player has no use for from every program and DLL of a Windows program folder:
# MinGW's runtime and Qt come with their debugging sections and symbol tables (libstdc++ alone
# carries 20 MB of them). cmake -DFOLDER=<folder> -DSTRIP=<strip program> -P StripWindowsFolder.cmake
file(GLOB_RECURSE files "${FOLDER}/*.dll" "${FOLDER}/*.exe")
foreach(file IN LISTS files)
  execute_process(COMMAND "${STRIP}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
