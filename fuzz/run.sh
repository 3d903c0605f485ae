#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (build-fuzz/: Debug, libFuzzer, ASan, UBSan) and runs
# each for SECONDS (default 20) on the seeds of fuzz/seeds.sh. Any crash, leak, sanitizer report,
# hang or blow-up fails the run; the input that did it stays in build-fuzz/crashes/<Harness>/.
# Usage: fuzz/run.sh [SECONDS] [HARNESS...]   (no harness named: every fuzz/*Fuzzer.cpp)
# Replay one input: build-fuzz/fuzz/<Harness> build-fuzz/crashes/<Harness>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH="${1:-20}"
shift || true
# Every harness in fuzz/ runs unless harnesses are named.
if [ $# -gt 0 ]; then
  HARNESSES=("$@")
else
  HARNESSES=()
  for f in fuzz/*Fuzzer.cpp; do HARNESSES+=("$(basename "$f" .cpp)"); done
fi

CXX="${CXX_FUZZ:-clang++}"
if ! command -v "$CXX" >/dev/null 2>&1; then
  echo "error: fuzzing needs clang ($CXX not found): apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi

BUILD=build-fuzz
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$CXX" "${launcher[@]}" \
  -DMARROWBY_FUZZ=ON -DMARROWBY_WERROR=ON -DMARROWBY_TESTS=OFF -DMARROWBY_BENCH=OFF -DMARROWBY_TOOLS=OFF >/dev/null
cmake --build "$BUILD" --target fuzzers -j "$(nproc)"

fuzz/seeds.sh "$BUILD/seeds"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
for h in "${HARNESSES[@]}"; do
  corpus="$BUILD/corpus/$h"    # what the fuzzer learns; kept between runs, never committed
  crashes="$BUILD/crashes/$h"
  mkdir -p "$corpus" "$crashes" "$BUILD/seeds/$h"
  echo "== $h: ${SECONDS_EACH}s"
  if ! "$BUILD/fuzz/$h" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$corpus" "$BUILD/seeds/$h" >"$BUILD/$h.log" 2>&1; then
    failed+=("$h")
    echo "!! $h failed: the input is in $crashes/, the log in $BUILD/$h.log"
    grep -E "ERROR:|SUMMARY:|runtime error|Test unit written" "$BUILD/$h.log" | head -n 8 || true
  else
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$BUILD/$h.log" | tr '\n' ' ' || true
    echo
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing passed: ${HARNESSES[*]}"
