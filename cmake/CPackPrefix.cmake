# Per package: the .deb installs the program's folder as /usr/lib/quorvela, the .tar.gz holds the
# folder itself.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr/lib/quorvela)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
