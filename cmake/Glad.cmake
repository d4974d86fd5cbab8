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
