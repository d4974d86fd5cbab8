# The Windows edition's own tests, cross-built and run under Wine (scripts/test-windows.sh):
# every suite that needs no window, with the Linux-only cases left out, and the tests of
# platform/windows. CTest starts each program through scripts/wine-run.sh in the build's
# prefix (scripts/wine-prefix.sh makes it).
set(VELMORA_WINDOWS_LINUX_ONLY_TESTS ${CMAKE_CURRENT_SOURCE_DIR}/platform/WebPageTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/SystemReportTest.cpp
    # FIFOs, devices, links and fork: the Windows side of the same functions is tested in
    # windows/WindowsPlatformTest.cpp.
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/FileSystemTest.cpp
    # The generated data files beside the native build's game, which the cross build copies.
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/DataFileCapsTest.cpp)
set(VELMORA_WINDOWS_TEST_SOURCES ${VELMORA_UNIT_TESTS})
list(REMOVE_ITEM VELMORA_WINDOWS_TEST_SOURCES ${VELMORA_WINDOWS_LINUX_ONLY_TESTS})
file(GLOB VELMORA_WINDOWS_OWN_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.cpp)

add_library(velmora_windows_test_support STATIC support/TestEnvironment.cpp support/PngBytes.cpp support/FontFixture.cpp)
target_include_directories(velmora_windows_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${VELMORA_ALL_LAYERS})
target_compile_options(velmora_windows_test_support PRIVATE ${VELMORA_WARNINGS})
target_compile_definitions(velmora_windows_test_support PUBLIC VELMORA_BUILD_SLOWNESS=1)
target_link_libraries(velmora_windows_test_support PUBLIC velmora_app GTest::gtest)

# The one test program has the game's resources, so that the system answers it as it answers
# the game (the version test reads the manifest). It is named like the Linux unit tests'
# program, which the executable-path test looks for.
add_executable(velmora_unit_tests ${VELMORA_WINDOWS_TEST_SOURCES} ${VELMORA_WINDOWS_OWN_TESTS})
target_compile_options(velmora_unit_tests PRIVATE ${VELMORA_WARNINGS})
target_link_libraries(velmora_unit_tests PRIVATE velmora_windows_test_support velmora_resources GTest::gtest_main)
# CTest takes the emulator as one program: a wrapper that names the prefix.
set(VELMORA_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
file(CONFIGURE OUTPUT ${VELMORA_WINE_RUN} CONTENT
     "#!/bin/sh\nexec bash \"${CMAKE_SOURCE_DIR}/scripts/wine-run.sh\" \"${CMAKE_BINARY_DIR}/wine-prefix\" \"$@\"\n")
file(CHMOD ${VELMORA_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
set_target_properties(velmora_unit_tests PROPERTIES CROSSCOMPILING_EMULATOR ${VELMORA_WINE_RUN})
gtest_discover_tests(velmora_unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" LABELS windows)
add_custom_target(velmora_windows_tests DEPENDS velmora_unit_tests)
