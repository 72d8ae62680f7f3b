#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, lays out a program folder under build/program (the program, its
# libraries, the operation manual Vrn_Manual.PDF, and through lay-out-data.sh VRN24.INI,
# SoilClass.Tbl, the reference tables of the borehole conversion, the user reference-value tables,
# the XML DTDs and the sample project files under samples/) and starts varnet24 there with the given
# arguments, e.g.  ./scripts/run.sh EXEC=samples/sand_si.dat
# ($BUILD_DIR names another build folder.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
program="$build/program"

"$root/scripts/install-deps.sh"
BUILD_DIR="$build" "$root/scripts/build.sh"

mkdir -p "$program"
cp -f "$build/app/varnet24" "$program/"
# The program's own libraries go beside it (it finds them there, and opens libtabwerk.so there).
find "$build" -name 'lib*.so' -not -path "$build/program/*" -not -path "$build/tests/*" \
  -exec cp -f {} "$program/" \;
# The manual the build made from docs/manual (ヘルプ > 操作マニュアル表示 opens it there).
cp -f "$build/tools/manual/Vrn_Manual.PDF" "$program/"
"$root/scripts/lay-out-data.sh" "$program"

cd "$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting varnet24 under Xvfb." >&2
  exec xvfb-run -a ./varnet24 "$@"
fi
exec ./varnet24 "$@"
