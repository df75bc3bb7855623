#!/usr/bin/env bash
# Builds the module and runs a short tour of it.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$ROOT/tools/install-deps.sh" "${BUILD_PACKAGES[@]}"
build_module "$ROOT/build" -DBUILD_TESTING=OFF
PYTHONPATH="$ROOT/build/python" /usr/bin/python3 "$ROOT/examples/tour.py"
