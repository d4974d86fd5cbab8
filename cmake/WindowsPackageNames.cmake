# Read by CPack for each generator: both packages are named after the version, and the zip
# holds one folder, Velmora/.
set(CPACK_PACKAGE_FILE_NAME "Velmora-${CPACK_PACKAGE_VERSION}-win64")
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX /Velmora)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
