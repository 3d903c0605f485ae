#!/usr/bin/env bash
# Fails when a C++ source of the repository differs from .clang-format, naming the files.
#   scripts/check-format.sh         check
#   scripts/check-format.sh --fix   rewrite them in place
set -euo pipefail
cd "$(dirname "$0")/.."
# Tracked and new sources as they are on disk (a file deleted but not yet committed is gone).
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | sort -u |
  while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/marrowby-format.$$; then
  grep -o '^[^:]*\.\(cpp\|h\)' /tmp/marrowby-format.$$ | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/marrowby-format.$$
  echo "run scripts/check-format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/marrowby-format.$$
