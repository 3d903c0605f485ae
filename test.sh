#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
#   ./test.sh             the normal build in build/
#   ./test.sh --sanitize  the same tests under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--sanitize" ]; then
  scripts/setup.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMARROWBY_WERROR=ON -DMARROWBY_SANITIZE=ON -DMARROWBY_BENCH=OFF
  cd build-sanitize
else
  scripts/setup.sh build -DMARROWBY_WERROR=ON
  cd build
fi
ctest --output-on-failure --no-tests=error -j "$(nproc)"
