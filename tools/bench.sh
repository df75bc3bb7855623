#!/usr/bin/env bash
# Builds the module optimised, with the benchmark's pybind11 floor module, and
# prints what the module costs against plain-Python enumerations and against
# pybind11's own floor. Extra arguments go to bench/bench.py (--quick for a
# shorter look). The build's output goes to build-bench/build.log, shown only
# when the build fails.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$ROOT/tools/install-deps.sh" "${BUILD_PACKAGES[@]}"
mkdir -p "$ROOT/build-bench"
if ! build_module "$ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DEXTENSION_BENCH=ON \
    -DBUILD_TESTING=OFF >"$ROOT/build-bench/build.log" 2>&1; then
  cat "$ROOT/build-bench/build.log"
  exit 1
fi
PYTHONPATH="$ROOT/build-bench/python:$ROOT/build-bench/bench_modules" \
  /usr/bin/python3 "$ROOT/bench/bench.py" --build-dir "$ROOT/build-bench" "$@"
