# A cross build ships the data that the generator made in a native build of the same source
# tree (VELMORA_HOST_BUILD_DIR, by default build/): the pictures, fonts, sounds and music in
# Data/, and the icons drawn beside it. The data is copied into this build's Data/ whenever
# the native build's stamp is newer.
set(VELMORA_HOST_BUILD_DIR ${CMAKE_SOURCE_DIR}/build CACHE PATH
    "Native build folder whose generated Data folder and icons this cross build ships")
set(VELMORA_HOST_DATA_STAMP ${VELMORA_HOST_BUILD_DIR}/tools/velmora_data.stamp)
if(NOT EXISTS ${VELMORA_HOST_DATA_STAMP})
  message(FATAL_ERROR "No generated data in ${VELMORA_HOST_BUILD_DIR}: build the targets velmora_data "
                      "and velmora_icons of a native build there first (scripts/package-windows.sh does)")
endif()
set(VELMORA_ICON_DIR ${VELMORA_HOST_BUILD_DIR}/icons)
set(VELMORA_DATA_STAMP ${CMAKE_BINARY_DIR}/velmora_data.stamp)
add_custom_command(
  OUTPUT ${VELMORA_DATA_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VELMORA_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${VELMORA_HOST_BUILD_DIR}/Data ${VELMORA_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${VELMORA_DATA_STAMP}
  DEPENDS ${VELMORA_HOST_DATA_STAMP}
  COMMENT "Copying the generated data of ${VELMORA_HOST_BUILD_DIR}"
  VERBATIM)
add_custom_target(velmora_data ALL DEPENDS ${VELMORA_DATA_STAMP})
