#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: the full build with GUI tests on the
# offscreen platform, then the windowless layers again under AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
status=0

echo "== full build"
BUILD_DIR="$root/build" "$root/scripts/build.sh"
(cd "$root/build" && ctest --output-on-failure --parallel "$jobs" --timeout 300) || status=1

echo "== windowless layers with AddressSanitizer and UBSan"
BUILD_DIR="$root/build-asan" "$root/scripts/build.sh" -DVRN_CORE_ONLY=ON -DVRN_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --parallel "$jobs" --timeout 300) || status=1

exit $status
