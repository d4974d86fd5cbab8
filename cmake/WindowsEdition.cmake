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

# The game as a player gets it: velmora.exe and its Data folder side by side, the licences and
# a short read-me. Installing builds only the game and its data, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(VELMORA_WINDOWS_PACKAGING ${CMAKE_BINARY_DIR}/packaging)
set(VELMORA_VERSION ${PROJECT_VERSION})
configure_file(packaging/windows/README.txt ${VELMORA_WINDOWS_PACKAGING}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE ${VELMORA_WINDOWS_PACKAGING}/LICENSE.txt COPYONLY)
configure_file(tools/fonts/LICENSE-DejaVu.txt ${VELMORA_WINDOWS_PACKAGING}/LICENSE-DejaVu.txt COPYONLY)
install(TARGETS velmora RUNTIME DESTINATION .)
install(DIRECTORY ${VELMORA_DATA_DIR} DESTINATION .)
install(FILES ${VELMORA_WINDOWS_PACKAGING}/README.txt ${VELMORA_WINDOWS_PACKAGING}/LICENSE.txt
              ${VELMORA_WINDOWS_PACKAGING}/LICENSE-DejaVu.txt DESTINATION .)
add_custom_target(velmora_installed_files)
add_dependencies(velmora_installed_files velmora velmora_data)

# Two packages: Velmora-<version>-win64.zip with the folder Velmora/, and the installer
# Velmora-<version>-win64-setup.exe (the names are set per generator in
# WindowsPackageNames.cmake). The installer is a 64-bit Unicode NSIS program: it installs
# below Program Files, makes a Start-menu shortcut and, when chosen, a desktop one, and
# registers its uninstaller with the system's list of programs; /S installs silently and
# /D=FOLDER chooses the folder. Uninstalling removes the program's files only: the player's
# settings and logs in Documents\Velmora stay.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Velmora, a real-time tactics game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velmora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Velmora)
set(CPACK_PACKAGE_EXECUTABLES velmora Velmora)
set(CPACK_CREATE_DESKTOP_LINKS velmora)
set(CPACK_RESOURCE_FILE_LICENSE ${VELMORA_WINDOWS_PACKAGING}/LICENSE.txt)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)
set(CPACK_NSIS_DEFINES "Unicode true\nTarget amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME Velmora)
set(CPACK_NSIS_DISPLAY_NAME Velmora)
set(CPACK_NSIS_INSTALLED_ICON_NAME velmora.exe)
set(CPACK_NSIS_MUI_ICON ${VELMORA_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${VELMORA_WINDOWS_ICON})
set(CPACK_NSIS_URL_INFO_ABOUT "https://velmora.example.org/")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CPack's installer offers the desktop shortcut on its options page, which comes with the
# page's PATH choices; "do not add to PATH" is their default.
set(CPACK_NSIS_MODIFY_PATH ON)
include(CPack)
