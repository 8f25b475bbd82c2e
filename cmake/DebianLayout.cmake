# Run at install time in CPack's staging folder of the .deb, whose program folder is
# QUORVELA_DEB_PREFIX: adds what Debian users expect around it. The command and the menu entry start
# the program from anywhere: it keeps each user's files in that user's data folder, since nobody
# but root can write the program's folder. CPack stages the .deb with DESTDIR, so the prefix is the
# program's final folder.
set(root "$ENV{DESTDIR}")
set(program "${root}${QUORVELA_DEB_PREFIX}")
set(share "${root}/usr/share/quorvela")
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# What every architecture shares goes to /usr/share/quorvela: the history made from the snapshot
# (each user's first start copies it), the picture and Qt's translations. The snapshot .zip itself
# is never read by an installed program, so it stays out; the updater's list of sources becomes a
# setting of the system, which a user's own ~/.config/quorvela/caricavo.ini overrides.
file(MAKE_DIRECTORY "${share}" "${root}${QUORVELA_SYSTEM_SETTINGS_DIR}")
foreach(item storico.txt quorvela.png translations)
  file(RENAME "${program}/${item}" "${share}/${item}")
endforeach()
file(GLOB snapshots "${program}/storico-ufficiale-*.zip")
file(REMOVE ${snapshots})
file(RENAME "${program}/bin/caricavo.ini" "${root}${QUORVELA_SYSTEM_SETTINGS_DIR}/caricavo.ini")

# The mark of an installed program (platform/data_folders.h): whoever starts it, root included,
# keeps storico.txt and the journal in the user's own data folder.
set(mark "${program}/installato.txt")
file(WRITE "${mark}" "Quorvela installato: ogni utente tiene storico.txt e le giocate nella propria cartella dei dati.\n")

file(MAKE_DIRECTORY "${root}/usr/bin")
file(RELATIVE_PATH target "/usr/bin" "${QUORVELA_DEB_PREFIX}/quorvela")
file(CREATE_LINK "${target}" "${root}/usr/bin/quorvela" SYMBOLIC)

file(WRITE "${root}/usr/share/applications/${QUORVELA_APP_ID}.desktop"
"[Desktop Entry]
Type=Application
Name=Quorvela
Comment=${QUORVELA_DESCRIPTION}
Keywords=Lotto;estrazioni;giocate;ruote;
Exec=quorvela
Icon=quorvela
Terminal=false
Categories=Game;
")

file(GLOB sizes RELATIVE "${QUORVELA_ICON_DIR}" "${QUORVELA_ICON_DIR}/*")
foreach(size IN LISTS sizes)
  file(MAKE_DIRECTORY "${root}/usr/share/icons/hicolor/${size}/apps")
  file(COPY_FILE "${QUORVELA_ICON_DIR}/${size}/apps/quorvela.png"
       "${root}/usr/share/icons/hicolor/${size}/apps/quorvela.png")
endforeach()

configure_file("${QUORVELA_PACKAGING_DIR}/${QUORVELA_APP_ID}.metainfo.xml"
               "${root}/usr/share/metainfo/${QUORVELA_APP_ID}.metainfo.xml" @ONLY)

set(doc "${root}/usr/share/doc/quorvela")
file(MAKE_DIRECTORY "${doc}")
file(COPY_FILE "${QUORVELA_PACKAGING_DIR}/copyright" "${doc}/copyright")
# The copyright file carries the licence where Debian keeps it; a second copy would be an extra
# licence file to Debian.
file(REMOVE "${root}${QUORVELA_DEB_PREFIX}/LICENSE")
# Debian wants the changelog and the manual page compressed, with no time stamp in the gzip header.
set(man "${root}/usr/share/man/man1")
configure_file("${QUORVELA_PACKAGING_DIR}/changelog" "${doc}/changelog" @ONLY)
configure_file("${QUORVELA_PACKAGING_DIR}/quorvela.1" "${man}/quorvela.1" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" "${man}/quorvela.1" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress ${doc}/changelog and ${man}/quorvela.1")
endif()
# Whatever the packager's umask: folders 0755, the files made here 0644.
file(GLOB_RECURSE made LIST_DIRECTORIES true "${root}/usr/share/*" "${root}${QUORVELA_SYSTEM_SETTINGS_DIR}/*")
foreach(path IN LISTS made ITEMS "${mark}" "${share}" "${root}${QUORVELA_SYSTEM_SETTINGS_DIR}" "${root}/etc" "${root}/usr/lib" "${program}"
        "${root}/usr" "${root}/usr/bin" "${root}/usr/share")
  if(IS_SYMLINK "${path}")
  elseif(IS_DIRECTORY "${path}")
    file(CHMOD "${path}" PERMISSIONS ${folder_mode})
  else()
    file(CHMOD "${path}" PERMISSIONS ${QUORVELA_DATA_MODE})
  endif()
endforeach()
message(STATUS "Installing: the command, menu entry, icons, metainfo, manual page and copyright under ${root}/usr")
