#!/usr/bin/env bash
# Cross-builds the Windows edition's libraries from Debian's own source packages (GLFW, SDL2,
# SDL2_mixer, LodePNG) and GoogleTest from /usr/src/googletest, as static libraries with the
# MinGW-w64 toolchain, into the prefix deps/ inside the build folder. Prints each package's
# Debian version. A library already built from the same version is kept, so a second run only
# checks.
# Usage: scripts/windows-deps.sh [BUILD_FOLDER]   (default: build-windows)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-windows}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
prefix="$build/deps"
work="$build/deps-build"
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
mkdir -p "$prefix" "$work"

declare -A folder version
while read -r name packageVersion path; do
  echo "$name $packageVersion"
  folder[$name]="$path"
  version[$name]="$packageVersion"
done < <(bash "$root/scripts/debian-source.sh" "$build/sources" glfw3 libsdl2 libsdl2-mixer lodepng)
googletest="$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo unknown)"
echo "googletest $googletest"

# Runs a build step unless the stamp of this name and version is there; the stamp is written
# only when the step has finished.
built() {
  local stamp="$prefix/.built-$1-$2"
  shift 2
  [ -f "$stamp" ] && return 0
  "$@"
  touch "$stamp"
}

# Configures, builds and installs one CMake project into the prefix, static, for Windows.
cmake_library() {
  local name="$1" source="$2"
  shift 2
  rm -rf "${work:?}/$name"
  cmake -S "$source" -B "$work/$name" -G "Unix Makefiles" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log"
  cmake --build "$work/$name" -j"$jobs" >>"$work/$name.log"
  cmake --install "$work/$name" >>"$work/$name.log"
}

# LodePNG is one source file; Debian's package builds it with a Makefile for Linux only.
lodepng_library() {
  local source="${folder[lodepng]}"
  mkdir -p "$work/lodepng" "$prefix/lib" "$prefix/include"
  x86_64-w64-mingw32-g++-posix -O2 -c "$source/lodepng.cpp" -o "$work/lodepng/lodepng.o"
  x86_64-w64-mingw32-ar rcs "$prefix/lib/liblodepng.a" "$work/lodepng/lodepng.o"
  cp "$source/lodepng.h" "$prefix/include/"
}

built glfw "${version[glfw3]}" cmake_library glfw "${folder[glfw3]}" \
  -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF

# SDL2 for audio (the window and input are GLFW's): the subsystems the game does not use are left
# out, but for video, which SDL's Windows core code cannot do without.
built sdl2 "${version[libsdl2]}" cmake_library sdl2 "${folder[libsdl2]}" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_CCACHE=OFF \
  -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF \
  -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_DIRECTX=OFF -DSDL_XINPUT=OFF \
  -DSDL_RENDER_D3D=OFF

# SDL2_mixer with Ogg Vorbis through its bundled stb_vorbis and WAVE; every other codec off.
built sdl2-mixer "${version[libsdl2-mixer]}" cmake_library sdl2-mixer "${folder[libsdl2-mixer]}" \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF

built lodepng "${version[lodepng]}" lodepng_library

built googletest "$googletest" cmake_library googletest /usr/src/googletest \
  -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON

echo "Windows libraries in $prefix"
