# Run at install time. A portable folder gets quorvela.desktop inside it; the .deb gets its menu
# entry in /usr/share/applications and the rest of the Debian layout (DebianLayout.cmake).
set(folder "${CMAKE_INSTALL_PREFIX}")
# The folders that the install made take 0755 whatever the umask, which CMake gives them.
foreach(made bin translations)
  if(IS_DIRECTORY "$ENV{DESTDIR}${folder}/${made}")
    file(CHMOD "$ENV{DESTDIR}${folder}/${made}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
if(folder STREQUAL QUORVELA_DEB_PREFIX AND "$ENV{DESTDIR}" MATCHES "/_CPack_Packages/.*/DEB/")
  include("${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake")
  return()
endif()
if(folder MATCHES "/_CPack_Packages/")
  set(folder "")
endif()

# One argument of an Exec line as the Desktop Entry rules want it: double-quoted, with `"`, `` ` ``,
# `$` and the backslash escaped inside the quotes, and every backslash of the value then doubled.
function(desktop_exec_argument value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "`" "\\`" value "${value}")
  string(REPLACE "$" "\\$" value "${value}")
  string(REPLACE "\\" "\\\\" value "\"${value}\"")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(folder STREQUAL "")
  # The .tar.gz may be unpacked anywhere, so its entry finds its folder from its own location (%k).
  desktop_exec_argument([=[cd "$(dirname "$1")" && exec ./quorvela]=] script)
  set(exec "sh -c ${script} quorvela %k")
  set(path_line "")
  set(icon quorvela)
else()
  desktop_exec_argument("${folder}/quorvela" exec)
  set(path_line "Path=${folder}\n")
  set(icon "${folder}/quorvela.png")
endif()

file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/quorvela.desktop"
"[Desktop Entry]
Type=Application
Name=Quorvela
Comment=${QUORVELA_DESCRIPTION}
Exec=${exec}
${path_line}Icon=${icon}
Terminal=false
Categories=Game;
")
file(CHMOD "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/quorvela.desktop" PERMISSIONS ${QUORVELA_DATA_MODE})
message(STATUS "Installing: $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/quorvela.desktop")
