#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to build/marrowby.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build >&2
exec build/marrowby "$@"
