# The browser edition: the game compiled to WebAssembly by emscripten, drawn with WebGL 2,
# served as build-web/site/ (index.html, velmora.js, velmora.wasm, velmora.data).
include(cmake/WebDependencies.cmake)

set(VELMORA_SDL_LIBRARIES web_sdl2_mixer web_sdl2)

# WebGL 2 is OpenGL ES 3.0; its functions are linked directly (cmake/webgl/glad/gl.h).
add_library(web_gl INTERFACE)
target_include_directories(web_gl SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/cmake/webgl)
target_link_options(web_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
set(VELMORA_GL_LIBRARY web_gl)

# emscripten's own GLFW 3 over the page's canvas; platform/web/library_glfw_gaps.js gives it the
# calls it lacks (video mode, fullscreen, image cursors, the icon).
add_library(web_glfw INTERFACE)
target_link_options(web_glfw INTERFACE -sUSE_GLFW=3
                    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/library_glfw_gaps.js")
set(VELMORA_WINDOW_LIBRARY web_glfw)

# GLSL ES 3.00, whose fragment shaders must state their float precision.
set(VELMORA_SHADER_VERSION "#version 300 es")
set(VELMORA_SHADER_FRAGMENT_PRECISION "precision mediump float;")

# The page around the game: build-web/site/ with the executable as velmora.js and .wasm, its data
# package and the page's own files from web/. The data is a desktop build's, copied into this
# build's Data folder (cmake/HostData.cmake) and preloaded as it is; the package is made again
# after each new copy.
function(velmora_web_site target)
  set(site ${CMAKE_BINARY_DIR}/site)
  set(page_files ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/page.js
                 ${CMAKE_SOURCE_DIR}/web/page.css)
  set(platform_js ${CMAKE_SOURCE_DIR}/platform/web/library_glfw_gaps.js ${CMAKE_SOURCE_DIR}/platform/web/library_audio.js
                  ${CMAKE_SOURCE_DIR}/platform/web/pre.js)
  # SDL's audio back-end resumes the audio context on the first click or key through
  # emscripten's helpers, which must be linked in by name; a file keeps their "$" from the
  # build tool's quoting.
  set(helpers ${CMAKE_BINARY_DIR}/library-helpers.json)
  file(WRITE ${helpers} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js
                        LINK_DEPENDS "${platform_js};${VELMORA_DATA_STAMP}")
  target_link_options(${target} PRIVATE
      -sENVIRONMENT=web
      -sALLOW_MEMORY_GROWTH=1
      -lidbfs.js
      "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/library_audio.js"
      "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/pre.js"
      "SHELL:--preload-file ${VELMORA_DATA_DIR}@/Data"
      "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${helpers}")
  add_custom_target(velmora_page ALL
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} ${site}
      DEPENDS ${page_files}
      COMMENT "Copying the page into ${site}")
  add_dependencies(${target} velmora_page)
endfunction()
