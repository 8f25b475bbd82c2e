# The free faces the windows are measured with: C059 for Century Schoolbook, Liberation Sans for the
# dialog font. The Windows program carries them in fonts\ with their licences
# (dialogkit/shipped_faces.h); Debian's fonts-urw-base35 and fonts-liberation2 have them.
set(QUORVELA_SHIPPED_FONTS
  /usr/share/fonts/opentype/urw-base35/C059-Roman.otf
  /usr/share/fonts/opentype/urw-base35/C059-Bold.otf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf)
# Each face's licence, as licenses/<folder>/copyright: the folder, then the file.
set(QUORVELA_SHIPPED_FONT_LICENSES
  C059 /usr/share/doc/fonts-urw-base35/copyright
  LiberationSans /usr/share/doc/fonts-liberation2/copyright)
foreach(font IN LISTS QUORVELA_SHIPPED_FONTS)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} not found: install fonts-urw-base35 and fonts-liberation2")
  endif()
endforeach()
