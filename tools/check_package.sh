#!/usr/bin/env bash
# Makes the Debian package in a build and checks it: its control fields, its files, and that the
# game unpacked into a scratch root reports its version and finds its pictures there.
#   tools/check_package.sh [BUILD_DIR]
set -euo pipefail

build="$(cd "${1:-build}" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
version="$(sed -n 's/^project(Runenpfad VERSION \([0-9.]*\) .*/\1/p' "$here/CMakeLists.txt")"
fail() {
  echo "package: $*" >&2
  exit 1
}

rm -f "$build"/runenpfad_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/runenpfad_"$version"_*.deb)"

info="$(dpkg-deb -I "$deb")"
grep -q "^ Version: $version$" <<<"$info" || fail "no version $version"
for package in libsdl2-2.0-0 libpng16-16; do
  grep -q "^ Depends:.*$package" <<<"$info" || fail "no dependency on $package"
done
files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for file in usr/bin/runenpfad usr/bin/runenpfad-replay usr/share/runenpfad/bild14.pcx \
  usr/share/applications/runenpfad.desktop usr/share/icons/hicolor/64x64/apps/runenpfad.png \
  usr/share/man/man6/runenpfad.6.gz usr/share/doc/runenpfad/copyright; do
  grep -qx "\./$file" <<<"$files" || fail "no $file"
done

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
[[ "$("$root/usr/bin/runenpfad" --version)" == "runenpfad $version" ]] || fail "runenpfad --version"
[[ "$("$root/usr/bin/runenpfad-replay" --version)" == "runenpfad-replay $version" ]] ||
  fail "runenpfad-replay --version"
# The replay finds the title in share/runenpfad beside its bin folder.
mkdir "$root/play"
printf 'key Space\nidle 10\n' >"$root/script.txt"
trace="$("$root/usr/bin/runenpfad-replay" --dir "$root/play" --trace - "$root/script.txt")"
grep -qx "150 picture 14" <<<"$trace" || fail "the replay found no pictures: $trace"
# So does the game: without a display it ends at the graphics, with 0, not at missing pictures.
(cd "$root/play" && SDL_VIDEODRIVER=dummy "$root/usr/bin/runenpfad" 2>/dev/null) ||
  fail "the installed game ended with $?"
echo "package: $(basename "$deb") checked"
