# Run by the windows_installer target: cmake -DFOLDER=<program folder> -DOUTPUT=<file> -P ...
# Writes the uninstaller's list of what the installer puts into $INSTDIR, the files first, then the
# folders deepest first, so that it removes exactly that and nothing the player put there; and
# beside it size-kb.nsh, the folder's size for "App e funzionalità".
file(GLOB_RECURSE files RELATIVE "${FOLDER}" LIST_DIRECTORIES true "${FOLDER}/*")
list(SORT files)
set(deletes "")
set(folders "")
set(bytes 0)
foreach(entry IN LISTS files)
  string(REPLACE "/" "\\" windows_path "${entry}")
  if(IS_DIRECTORY "${FOLDER}/${entry}")
    list(PREPEND folders "RMDir \"$INSTDIR\\${windows_path}\"\n")
  else()
    string(APPEND deletes "Delete \"$INSTDIR\\${windows_path}\"\n")
    file(SIZE "${FOLDER}/${entry}" size)
    math(EXPR bytes "${bytes} + ${size}")
  endif()
endforeach()
# Sorted names put a folder before its subfolders; prepending turned that round.
list(JOIN folders "" folder_lines)
file(WRITE "${OUTPUT}" "${deletes}${folder_lines}")
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
file(WRITE "${out_dir}/size-kb.nsh" "!define SIZE_KB ${kilobytes}\n")
