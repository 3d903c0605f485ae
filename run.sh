#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to build/marrowby.
set -euo pipefail
cd "$(dirname "$0")"
# The game alone: tests and benchmarks are built by ./test.sh.
MARROWBY_TARGET=marrowby scripts/setup.sh build >&2
exec build/marrowby "$@"
