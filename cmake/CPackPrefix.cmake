# Per package: the .deb installs into /opt/quorvela, the .tar.gz holds the folder itself.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX /opt/quorvela)
else()
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
endif()
