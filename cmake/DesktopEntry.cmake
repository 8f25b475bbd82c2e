# Run at install time: writes quorvela.desktop into the installed folder.
set(folder "${CMAKE_INSTALL_PREFIX}")
if(folder MATCHES "/_CPack_Packages/")
  if(folder MATCHES "/DEB/")
    set(folder "${QUORVELA_DEB_PREFIX}")
  else()
    set(folder "")
  endif()
endif()
set(system_wide OFF)
if(folder STREQUAL QUORVELA_DEB_PREFIX)
  set(system_wide ON)
endif()

if(folder STREQUAL "")
  set(exec "sh -c 'cd \"$(dirname \"$1\")\" && exec ./quorvela' quorvela %k")
  set(path_line "")
  set(icon quorvela)
elseif(system_wide)
  # Users cannot write the system-wide folder, so the journal of their bets lives in their home.
  set(exec "sh -c 'cd \"$HOME\" && exec \"${folder}/quorvela\"'")
  set(path_line "")
  set(icon "${folder}/quorvela.png")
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
