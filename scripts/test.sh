#!/usr/bin/env bash
# Installs what is missing, builds Qovari with its tests and runs every test: once in a
# normal build, once under AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer. Then, when clang is installed, builds the fuzzers (with
# libjpeg-turbo and libpng instrumented from source, see scripts/fuzz-deps.sh) and runs each
# for QOVARI_FUZZ_SECONDS seconds (60 by default; 0 skips them); a finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

QOVARI_TEST_PACKAGES=1 bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and test =="
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQOVARI_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

fuzz_seconds=${QOVARI_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null; then
  echo "== fuzz each target for $fuzz_seconds seconds =="
  # libjpeg-turbo and libpng built from source with the fuzzers' instrumentation, so that
  # the decoders' fuzzers see inside them; without the sources they fuzz against the
  # system's libraries, blind inside the decoders, and say so.
  mkdir -p build-fuzz
  if ! deps=$(bash scripts/fuzz-deps.sh build-fuzz/deps); then
    echo "warning: libjpeg-turbo and libpng could not be built from source; the JPEG and PNG fuzzers see only the program's side"
    deps="-UJPEG_INCLUDE_DIR -UJPEG_LIBRARY -UPNG_PNG_INCLUDE_DIR -UPNG_LIBRARY"
  fi
  # shellcheck disable=SC2086 # the options are words
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOVARI_FUZZ=ON $deps >/dev/null
  targets=()
  for src in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
  cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"
  # New inputs go to a scratch corpus, the committed seeds are read only; the settings
  # fuzzer writes files, on a RAM disk where there is one. Qt's runtime folder is scratch too.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -m 700 "$work/runtime"
  tmp=/dev/shm
  [ -d "$tmp" ] && [ -w "$tmp" ] || tmp=${TMPDIR:-/tmp}
  failed=()
  for t in "${targets[@]}"; do
    mkdir -p "$work/$t"
    if TMPDIR=$tmp XDG_RUNTIME_DIR=$work/runtime ./build-fuzz/tests/fuzz/"$t" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
         -artifact_prefix="$work/$t-" "$work/$t" "tests/fuzz/corpus/$t" >"$work/$t.log" 2>&1; then
      echo "$t: $(grep -E '^#[0-9]+' "$work/$t.log" | tail -1)"
    else
      echo "$t: FINDING"
      tail -40 "$work/$t.log"
      for a in "$work/$t"-*; do
        [ -e "$a" ] && echo "input: $a ($(stat -c %s "$a") bytes): $(head -c 200 "$a" | od -An -tx1 | head -3)"
      done
      failed+=("$t")
    fi
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzers with findings: ${failed[*]} (add the input to tests/fuzz/corpus/<target>/ with the fix)"
    exit 1
  fi
  echo "all ${#targets[@]} fuzzers ran without a finding"
fi
