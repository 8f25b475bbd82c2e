# Qt's offscreen platform on Windows finds fonts only in the one folder QT_QPA_FONTDIR names, and
# does not look into subfolders. The programs the Windows build runs under Wine (tests, the icon
# renderer) get there the faces the windows ask for, as fontconfig finds them on Linux: C059 for
# Century Schoolbook, Liberation Sans for the dialog font, DejaVu for the rest.
set(font_files "")
foreach(pattern IN ITEMS /usr/share/fonts/opentype/urw-base35/C059-*.otf
                         /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf
                         /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                         /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
                         /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
                         /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf)
  file(GLOB found ${pattern})
  list(APPEND font_files ${found})
endforeach()
if(NOT font_files)
  message(WARNING "No fonts found for Qt's offscreen platform under Wine: texts will not show")
endif()
file(COPY ${font_files} DESTINATION ${PROJECT_BINARY_DIR}/fonts)
