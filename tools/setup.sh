#!/usr/bin/env bash
# Sets up a Debian machine for Runenpfad, builds it, and then plays it or runs the tests.
#   tools/setup.sh play   build and start the game
#   tools/setup.sh test   build everything and run the whole test suite
#   tools/setup.sh web    build the browser version into build-web/site/ and serve it on
#                         127.0.0.1:8000 (RUNENPFAD_PORT another port; RUNENPFAD_SERVE=0 only builds)
set -euo pipefail

mode="${1:-play}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${RUNENPFAD_BUILD_DIR:-$here/build}"

packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev)
if [[ "$mode" == web ]]; then
  # The pictures come from the native build; chromium-headless-shell is for the browser tests.
  packages+=(emscripten nodejs chromium-headless-shell)
fi
if [[ "$mode" == test ]]; then
  packages+=(libbenchmark-dev libsdl2-image-dev clang-format clang-tidy)
  # The check of the desktop metadata.
  packages+=(appstream)
  # CI's clang leg and the fuzz targets (libFuzzer comes with clang's runtime libraries).
  packages+=(clang libclang-rt-14-dev)
  # The Debian package's check: cpack finds the runtime dependencies with dpkg-shlibdeps and file.
  packages+=(dpkg-dev file)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ "$(id -u)" != 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
case "$mode" in
  play)
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" -j "$jobs" --target runenpfad
    cd "$build"
    exec ./runenpfad
    ;;
  test)
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNENPFAD_WERROR=ON \
      -DRUNENPFAD_BENCHMARKS=ON
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
  web)
    # The pictures, drawn by the native generator into the native build.
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
      cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build "$build" -j "$jobs" --target pictures
    pictures="$build"
    build="$here/build-web"
    # emcmake's emulator flag is one that node rejects; the links set what node needs themselves.
    emcmake cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
      "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
      "-DRUNENPFAD_PICTURES=$pictures" "-DRUNENPFAD_WERROR=${RUNENPFAD_WERROR:-OFF}"
    cmake --build "$build" -j "$jobs"
    if [[ "${RUNENPFAD_SERVE:-1}" == 0 ]]; then
      echo "The site is in $build/site/: any static web server can host that folder."
      exit 0
    fi
    exec node "$here/tools/serve_site.mjs" "$build/site" "${RUNENPFAD_PORT:-8000}"
    ;;
  *)
    echo "usage: tools/setup.sh play|test|web" >&2
    exit 2
    ;;
esac
