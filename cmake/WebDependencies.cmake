# The browser edition's libraries, compiled here from Debian's source packages, which
# scripts/debian-source.sh unpacks into VELMORA_WEB_SOURCES: SDL2 (audio only), SDL2_mixer
# with stb_vorbis for Ogg, and LodePNG. Emscripten's own ports would download them, and
# there is no network for that. GLFW is emscripten's own (-sUSE_GLFW=3).
#
# SDL2 is compiled with the configuration header it ships for emscripten instead of through
# its own CMake project, whose 160 configure checks cost three minutes of emcc start-ups;
# the subsystems the game does not use are switched off by SDL's *_DISABLED switches, so only
# audio, file streams and their support are linked.
set(VELMORA_WEB_SOURCES ${CMAKE_SOURCE_DIR}/build-web/sources CACHE PATH
    "Folder with the unpacked Debian source packages libsdl2, libsdl2-mixer and lodepng")

# The unpacked folder and the Debian version of one source package.
function(velmora_debian_source package folder_var version_var)
  file(GLOB dsc ${VELMORA_WEB_SOURCES}/${package}_*.dsc)
  file(GLOB folder LIST_DIRECTORIES true ${VELMORA_WEB_SOURCES}/${package}-[0-9]*)
  list(FILTER folder EXCLUDE REGEX "\\.(tar|dsc)")
  if(NOT dsc OR NOT folder)
    message(FATAL_ERROR "No unpacked source of ${package} in ${VELMORA_WEB_SOURCES}: "
                        "run scripts/debian-source.sh ${VELMORA_WEB_SOURCES} ${package}")
  endif()
  list(GET dsc 0 dsc)
  list(GET folder 0 folder)
  file(STRINGS ${dsc} version REGEX "^Version: ")
  string(REPLACE "Version: " "" version "${version}")
  message(STATUS "Browser edition: ${package} ${version} from ${folder}")
  set(${folder_var} ${folder} PARENT_SCOPE)
  set(${version_var} ${version} PARENT_SCOPE)
endfunction()

velmora_debian_source(libsdl2 SDL2_SOURCE SDL2_VERSION)
velmora_debian_source(libsdl2-mixer MIXER_SOURCE MIXER_VERSION)
velmora_debian_source(lodepng LODEPNG_SOURCE LODEPNG_VERSION)

# SDL2: the core, audio with its emscripten, disk and dummy drivers, file streams, the
# standard-library replacements, and the generic (thread-less) and Unix timer back-ends.
set(sdl_folders . atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
    stdlib libm thread thread/generic timer timer/unix loadso/dummy video video/emscripten video/yuv2rgb)
set(sdl_sources)
foreach(folder ${sdl_folders})
  file(GLOB found ${SDL2_SOURCE}/src/${folder}/*.c)
  list(APPEND sdl_sources ${found})
endforeach()
add_library(web_sdl2 STATIC ${sdl_sources})
target_include_directories(web_sdl2 SYSTEM PUBLIC ${SDL2_SOURCE}/include)
target_compile_definitions(web_sdl2 PRIVATE
    SDL_VIDEO_DISABLED=1 SDL_JOYSTICK_DISABLED=1 SDL_SENSOR_DISABLED=1 SDL_POWER_DISABLED=1
    SDL_LOCALE_DISABLED=1 SDL_MISC_DISABLED=1 SDL_FILESYSTEM_DISABLED=1 SDL_LOADSO_DISABLED=1
    SDL_LOADSO_DUMMY=1)
target_compile_options(web_sdl2 PRIVATE -w)

# SDL2_mixer with the codecs the game's files need: Ogg through stb_vorbis, and WAVE.
add_library(web_sdl2_mixer STATIC
    ${MIXER_SOURCE}/src/effect_position.c ${MIXER_SOURCE}/src/effect_stereoreverse.c
    ${MIXER_SOURCE}/src/effects_internal.c ${MIXER_SOURCE}/src/mixer.c ${MIXER_SOURCE}/src/music.c
    ${MIXER_SOURCE}/src/utils.c ${MIXER_SOURCE}/src/codecs/load_aiff.c ${MIXER_SOURCE}/src/codecs/load_voc.c
    ${MIXER_SOURCE}/src/codecs/music_ogg_stb.c ${MIXER_SOURCE}/src/codecs/music_wav.c
    ${MIXER_SOURCE}/src/codecs/mp3utils.c)
target_include_directories(web_sdl2_mixer SYSTEM PUBLIC ${MIXER_SOURCE}/include)
target_include_directories(web_sdl2_mixer PRIVATE ${MIXER_SOURCE}/src ${MIXER_SOURCE}/src/codecs)
target_compile_definitions(web_sdl2_mixer PRIVATE BUILD_SDL MUSIC_OGG OGG_USE_STB MUSIC_WAV)
target_compile_options(web_sdl2_mixer PRIVATE -w)
target_link_libraries(web_sdl2_mixer PUBLIC web_sdl2)

add_library(lodepng STATIC ${LODEPNG_SOURCE}/lodepng.cpp)
target_include_directories(lodepng SYSTEM PUBLIC ${LODEPNG_SOURCE})
