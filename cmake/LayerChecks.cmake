# Checks that keep the layers held by the build itself, for the native build (the cross builds
# compile the same files):
# - every header of a layer compiles alone with that layer's include folder, whether or not a
#   source file includes it (one generated source per header);
# - no #include climbs out of its folder with "..", past the include folders;
# - each layer's library links with only the layers below it: all of its objects are linked
#   into a program with nothing above them, so a call upwards is an undefined reference.

# velmora_check_headers(LAYER INCLUDES folder HEADERS h... LINKS targets...): LAYER's headers,
# given relative to the source tree, each compiled alone against INCLUDES and the include
# paths of LINKS.
function(velmora_check_headers layer)
  cmake_parse_arguments(CHECK "" "INCLUDES" "HEADERS;LINKS" ${ARGN})
  set(sources)
  foreach(header ${CHECK_HEADERS})
    string(REGEX REPLACE "\\.h$" ".cpp" source "${CMAKE_BINARY_DIR}/header-checks/${layer}/${header}")
    if(NOT EXISTS ${source})
      file(WRITE ${source} "#include \"${header}\"\n")
    endif()
    list(APPEND sources ${source})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(velmora_${layer}_header_checks OBJECT ${sources})
  target_include_directories(velmora_${layer}_header_checks PRIVATE ${CHECK_INCLUDES} ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(velmora_${layer}_header_checks PRIVATE ${VELMORA_WARNINGS})
  foreach(link ${CHECK_LINKS})
    target_include_directories(velmora_${layer}_header_checks
                               PRIVATE $<TARGET_PROPERTY:${link},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(velmora_${layer}_header_checks
                               PRIVATE $<TARGET_PROPERTY:${link},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
endfunction()

# velmora_check_links(LAYER): the whole of velmora_LAYER linked into a program with only what
# the library itself links (the layers below it and the outside libraries).
function(velmora_check_links layer)
  set(stub ${CMAKE_BINARY_DIR}/link-checks/main.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "int main() { return 0; }\n")
  endif()
  add_executable(velmora_${layer}_link_check ${stub})
  set_target_properties(velmora_${layer}_link_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link-checks)
  target_link_libraries(velmora_${layer}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,velmora_${layer}>")
endfunction()

# velmora_check_relative_includes(FOLDERS folder... [EXCLUDE folder...]): a step of every
# build that fails when a file below the folders, but not below the excluded ones, has an
# #include with "..".
function(velmora_check_relative_includes)
  cmake_parse_arguments(CHECK "" "" "FOLDERS;EXCLUDE" ${ARGN})
  add_custom_target(velmora_relative_include_check ALL
                    COMMAND ${CMAKE_COMMAND} -DROOT=${VELMORA_SOURCE_ROOT} "-DFOLDERS=${CHECK_FOLDERS}"
                            "-DEXCLUDE=${CHECK_EXCLUDE}"
                            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/NoRelativeIncludes.cmake
                    COMMENT "Looking for #include lines that climb out of their folder"
                    VERBATIM)
endfunction()
