#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it; arguments go on to brumo.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release -DBRUMO_BUILD_TESTS=OFF -DBRUMO_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release --target brumo
exec ./build/release/brumo "$@"
