# Generates the OpenGL 3.3 core loader with Debian's glad at configure time.
# --reproducible keeps glad offline and its output identical from build to build.
find_program(GLAD_EXECUTABLE glad REQUIRED)
set(GLAD_OUT ${CMAKE_BINARY_DIR}/glad)
if(NOT EXISTS ${GLAD_OUT}/src/gl.c)
  execute_process(
    COMMAND ${GLAD_EXECUTABLE} --reproducible --quiet --api gl:core=3.3 --out-path ${GLAD_OUT} c
    RESULT_VARIABLE GLAD_RESULT OUTPUT_QUIET)
  if(NOT GLAD_RESULT EQUAL 0 OR NOT EXISTS ${GLAD_OUT}/src/gl.c)
    message(FATAL_ERROR "glad could not generate the OpenGL loader (${GLAD_RESULT})")
  endif()
endif()
add_library(glad_gl33 STATIC ${GLAD_OUT}/src/gl.c)
target_include_directories(glad_gl33 SYSTEM PUBLIC ${GLAD_OUT}/include)
target_link_libraries(glad_gl33 PUBLIC ${CMAKE_DL_LIBS})
set_target_properties(glad_gl33 PROPERTIES POSITION_INDEPENDENT_CODE ON)

# The entry points of OpenGL 3.3 core, one VELMORA_GL_FUNCTION(name) a line, from the loader's
# own version blocks: the desktop editions forward them to the thread that owns the context.
set(GLAD_CORE_LIST ${CMAKE_BINARY_DIR}/generated/glad/CoreFunctions.inc)
if(NOT EXISTS ${GLAD_CORE_LIST})
  file(STRINGS ${GLAD_OUT}/src/gl.c glad_lines REGEX "^static void glad_gl_load_|^ *glad_gl[A-Za-z0-9]+ = ")
  set(glad_in_core FALSE)
  set(glad_core_names)
  foreach(line ${glad_lines})
    if(line MATCHES "^static void glad_gl_load_GL_VERSION_")
      set(glad_in_core TRUE)
    elseif(line MATCHES "^static void glad_gl_load_")
      set(glad_in_core FALSE)
    elseif(glad_in_core AND line MATCHES "^ *glad_(gl[A-Za-z0-9]+) = ")
      list(APPEND glad_core_names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES glad_core_names)
  list(SORT glad_core_names)
  list(TRANSFORM glad_core_names REPLACE "(.+)" "VELMORA_GL_FUNCTION(\\1)\n")
  string(JOIN "" glad_core_text ${glad_core_names})
  file(WRITE ${GLAD_CORE_LIST} "${glad_core_text}")
endif()
