# Run at install time. A portable folder gets quorvela.desktop inside it; the .deb gets its menu
# entry in /usr/share/applications and the rest of the Debian layout (DebianLayout.cmake).
set(folder "${CMAKE_INSTALL_PREFIX}")
if(folder STREQUAL QUORVELA_DEB_PREFIX AND "$ENV{DESTDIR}" MATCHES "/_CPack_Packages/.*/DEB/")
  include("${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake")
  return()
endif()
if(folder MATCHES "/_CPack_Packages/")
  set(folder "")
endif()

if(folder STREQUAL "")
  # The .tar.gz may be unpacked anywhere, so its entry finds its folder from its own location (%k).
  set(exec "sh -c 'cd \"$(dirname \"$1\")\" && exec ./quorvela' quorvela %k")
  set(path_line "")
  set(icon quorvela)
else()
  set(exec "\"${folder}/quorvela\"")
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
message(STATUS "Installing: $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/quorvela.desktop")
