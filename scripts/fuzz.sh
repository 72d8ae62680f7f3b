#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the libFuzzer targets of the file readers (tests/fuzz) for a given time each, built with clang
# under AddressSanitizer and UBSan in build-fuzz/.
#   scripts/fuzz.sh [SECONDS-PER-TARGET] [TARGET...]     (default: 60 seconds, every target)
# Targets are the names of tests/fuzz/<name>_fuzz.cpp; $JOBS limits the build's parallel jobs.
# Each target grows its working corpus in build-fuzz/corpus/<target>, seeded from
# tests/fuzz/corpus/<target>. An input that fails is written to tests/fuzz/crashes/<target>/: once
# the fault is fixed, keep it there (git add) so that the tests replay it from then on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
shift || true

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed (apt-get install clang)" >&2
  exit 2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" _fuzz.cpp)")
  done
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVRN_CORE_ONLY=ON -DVRN_SANITIZE=ON \
  -DVRN_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzzer}"

status=0
for name in "${targets[@]}"; do
  fuzzer=$(find "$build" -name "${name}_fuzzer" -type f -perm -u+x | head -n1)
  if [ -z "$fuzzer" ]; then
    echo "fuzz.sh: no fuzzer for $name (is libFuzzer available to clang?)" >&2
    status=1
    continue
  fi
  corpus="$build/corpus/$name"
  crashes="$root/tests/fuzz/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  echo "== $name: $seconds s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$crashes/" "$corpus" "$root/tests/fuzz/corpus/$name" || status=1
done
exit $status
