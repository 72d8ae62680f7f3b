#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, lays out a program folder under build/program (the program, its
# libraries, VRN24.INI, SoilClass.Tbl, the title picture and the sample project files under samples/) and starts
# varnet24 there with the given arguments, e.g.  ./scripts/run.sh EXEC=samples/sand_si.dat
# ($BUILD_DIR names another build folder.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
program="$build/program"

"$root/scripts/install-deps.sh"
BUILD_DIR="$build" "$root/scripts/build.sh"

mkdir -p "$program/samples"
cp -f "$build/app/varnet24" "$program/"
# The program's own libraries go beside it (it finds them there, and opens libtabwerk.so there).
find "$build" -name 'lib*.so' -not -path "$build/program/*" -not -path "$build/tests/*" \
  -exec cp -f {} "$program/" \;
cp -f "$root"/samples/* "$program/samples/"
# The title picture is the program's own, replaced with each build.
cp -f "$root/samples/VRN24.BMP" "$program/"
# Settings stay the user's once the folder exists: the program writes some of them back.
for file in VRN24.INI SoilClass.Tbl; do
  [ -e "$program/$file" ] || cp "$root/samples/$file" "$program/$file"
done

cd "$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting varnet24 under Xvfb." >&2
  exec xvfb-run -a ./varnet24 "$@"
fi
exec ./varnet24 "$@"
