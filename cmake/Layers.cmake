# The layers of the game: each is a static library whose sources compile against an include
# folder of its own, which links only its own source folders and those of the layers below, so
# an #include that reaches upwards does not resolve and the build fails. With
# VELMORA_LAYER_CHECKS every header is compiled alone and every library linked alone too
# (cmake/LayerChecks.cmake).
#
# velmora_layer(NAME FOLDERS f... [FLAT_FOLDERS f...] [SOURCE_FOLDERS f...] [VISIBLE f...]
#               [LINKS targets...]): FOLDERS are taken with their subfolders, FLAT_FOLDERS and
# SOURCE_FOLDERS without them (the platform layer, whose subfolders hold one implementation
# per target, of which the build takes its own as SOURCE_FOLDERS); VISIBLE are the folders
# of the layers below. The folders are relative to VELMORA_SOURCE_ROOT (the source tree unless
# set otherwise).
include(${CMAKE_CURRENT_LIST_DIR}/LayerChecks.cmake)
if(NOT VELMORA_SOURCE_ROOT)
  set(VELMORA_SOURCE_ROOT ${CMAKE_SOURCE_DIR})
endif()

function(velmora_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;FLAT_FOLDERS;SOURCE_FOLDERS;VISIBLE;LINKS" ${ARGN})
  set(sources)
  foreach(folder ${LAYER_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${VELMORA_SOURCE_ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(folder ${LAYER_FLAT_FOLDERS} ${LAYER_SOURCE_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${VELMORA_SOURCE_ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_ITEM sources ${VELMORA_SOURCE_ROOT}/app/main.cpp)
  set(includes ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${includes})
  foreach(folder ${LAYER_FOLDERS} ${LAYER_FLAT_FOLDERS} ${LAYER_VISIBLE})
    if(EXISTS ${VELMORA_SOURCE_ROOT}/${folder} AND NOT EXISTS ${includes}/${folder})
      file(CREATE_LINK ${VELMORA_SOURCE_ROOT}/${folder} ${includes}/${folder} SYMBOLIC)
    endif()
  endforeach()
  add_library(velmora_${name} STATIC ${sources})
  target_include_directories(velmora_${name} PRIVATE ${includes})
  target_include_directories(velmora_${name} PUBLIC ${CMAKE_BINARY_DIR}/generated)
  target_compile_options(velmora_${name} PRIVATE ${VELMORA_WARNINGS})
  target_link_libraries(velmora_${name} PUBLIC ${LAYER_LINKS})
  if(VELMORA_LAYER_CHECKS)
    set(headers)
    foreach(folder ${LAYER_FOLDERS})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${VELMORA_SOURCE_ROOT} ${VELMORA_SOURCE_ROOT}/${folder}/*.h)
      list(APPEND headers ${found})
    endforeach()
    foreach(folder ${LAYER_FLAT_FOLDERS} ${LAYER_SOURCE_FOLDERS})
      file(GLOB found CONFIGURE_DEPENDS RELATIVE ${VELMORA_SOURCE_ROOT} ${VELMORA_SOURCE_ROOT}/${folder}/*.h)
      list(APPEND headers ${found})
    endforeach()
    velmora_check_headers(${name} INCLUDES ${includes} HEADERS ${headers} LINKS ${LAYER_LINKS})
    velmora_check_links(${name})
  endif()
endfunction()
