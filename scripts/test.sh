#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: the full build with warnings as errors and
# the GUI tests on the offscreen platform, then the whole tree again under AddressSanitizer and UBSan
# (GUI suites included; the leaks that Qt and fontconfig leave at exit are suppressed in
# scripts/lsan.supp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
status=0

echo "== full build"
BUILD_DIR="$root/build" "$root/scripts/build.sh" -DVRN_WERROR=ON
(cd "$root/build" && ctest --output-on-failure --parallel "$jobs" --timeout 300) || status=1

echo "== every layer with AddressSanitizer and UBSan"
BUILD_DIR="$root/build-asan" "$root/scripts/build.sh" -DVRN_CORE_ONLY=OFF -DVRN_SANITIZE=ON -DVRN_WERROR=ON \
  -DCMAKE_BUILD_TYPE=Debug
# intercept_tls_get_addr=0: the leak check must not walk the dynamic TLS of libraries unloaded before
# exit (the Firebird client's engine loads and unloads them): GCC 12's LeakSanitizer then reads a stale
# block and crashes in its own tracer after every test has passed.
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
  ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1

exit $status
