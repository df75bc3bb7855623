#!/usr/bin/env bash
# Builds the module and its tests, and runs every test.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$ROOT/tools/install-deps.sh" "${BUILD_PACKAGES[@]}" libgtest-dev python3-pytest python3-hypothesis
build_module "$ROOT/build" -DBUILD_TESTING=ON
ctest --test-dir "$ROOT/build" --output-on-failure --parallel "$(nproc)"
"$ROOT/tools/hardening.sh"
