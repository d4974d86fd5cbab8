# The Windows edition, cross-built: the executable's resources, the tests run under Wine, and
# the two packages, a zip and an NSIS installer (`cpack` in the build folder;
# scripts/package-windows.sh builds and packs).

# A program with a window and no console, whose resources carry the icon, the version and the
# manifest. The test programs link the same resources, so that the system answers them as it
# answers the game (the version test depends on the manifest).
set(VELMORA_WINDOWS_ICON ${VELMORA_HOST_BUILD_DIR}/windows/velmora.ico)
set(VELMORA_WINDOWS_MANIFEST ${CMAKE_BINARY_DIR}/generated/velmora.manifest)
configure_file(platform/windows/Velmora.manifest.in ${VELMORA_WINDOWS_MANIFEST} @ONLY)
configure_file(platform/windows/Velmora.rc.in ${CMAKE_BINARY_DIR}/generated/velmora.rc @ONLY)
add_library(velmora_resources OBJECT ${CMAKE_BINARY_DIR}/generated/velmora.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/velmora.rc PROPERTIES
    OBJECT_DEPENDS "${VELMORA_WINDOWS_ICON};${VELMORA_WINDOWS_MANIFEST}")
target_link_libraries(velmora PRIVATE velmora_resources)
set_target_properties(velmora PROPERTIES WIN32_EXECUTABLE ON)
