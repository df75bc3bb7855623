#!/usr/bin/env bash
# Proves that no input from Python crashes the module or makes it read or
# write out of bounds, in four stages after the normal build (tools/test.sh
# runs this after ctest; it also runs alone):
#   1. the whole pytest suite against a build with AddressSanitizer and
#      UndefinedBehaviorSanitizer (g++, build-asan/), leak detection on,
#      and the C++ tests of that build;
#   2. the libFuzzer targets of tests/fuzz (clang, build-fuzz/), 30 s each;
#   3. valgrind's memcheck over an interpreter that imports the normal build
#      (build/python) and drives every class (tests/valgrind/driver.py).
# Every stage runs even when an earlier one fails; the exit status is non-zero
# when any failed.
set -uo pipefail
source "$(dirname "$0")/common.sh"
"$ROOT/tools/install-deps.sh" "${BUILD_PACKAGES[@]}" libgtest-dev python3-pytest \
  python3-hypothesis clang libclang-rt-14-dev libfuzzer-14-dev llvm-14 valgrind || exit 1

FUZZ_SECONDS="${FUZZ_SECONDS:-30}"
PYTHON=/usr/bin/python3
ASAN_BUILD="$ROOT/build-asan"
FUZZ_BUILD="$ROOT/build-fuzz"
failed=()
summary=()

# Runs a named stage, printing its command and how long it took.
stage() {
  local name="$1"
  shift
  echo
  echo "== $name: $*"
  local start=$SECONDS status=0
  "$@" || status=$?
  if [ $status -eq 0 ]; then
    summary+=("passed  $(printf '%4d' $((SECONDS - start))) s  $name")
  else
    summary+=("FAILED  $(printf '%4d' $((SECONDS - start))) s  $name")
    failed+=("$name")
  fi
  return $status
}

# Builds quietly into a log, printing the log when the build fails.
quiet_build() {
  local log="$1"
  shift
  mkdir -p "$(dirname "$log")"
  if ! "$@" >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
}

build_sanitized() {
  build_module "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DBUILD_TESTING=ON -DEXTENSION_SANITIZE=ON
}

build_fuzzers() {
  cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DEXTENSION_FUZZ=ON &&
    cmake --build "$FUZZ_BUILD" --parallel --target fuzz_parse_maps fuzz_tables
}

# The last "[done/total]" step that ninja wrote to a build's log.
build_progress() {
  local step
  step="$(grep -oE '^\[[0-9]+/[0-9]+\]' "$1" 2>/dev/null | tail -n 1)"
  echo "${step:-configuring}"
}

# The two instrumented builds are independent: build them side by side, each
# into its log. They take minutes and print nothing, so a line tells where
# each stands every 20 s and as soon as it ends.
build_instrumented() {
  local names=("sanitizer build" "fuzz build") builds=(build_sanitized build_fuzzers)
  local logs=("$ASAN_BUILD/hardening-build.log" "$FUZZ_BUILD/hardening-build.log")
  echo "building with ASan+UBSan (g++) into $ASAN_BUILD, log: ${logs[0]}"
  echo "building the fuzz targets (clang, libFuzzer) into $FUZZ_BUILD, log: ${logs[1]}"
  local start=$SECONDS next_report=$((SECONDS + 20)) status=0 pids=() i
  for i in "${!builds[@]}"; do
    quiet_build "${logs[i]}" "${builds[i]}" &
    pids[i]=$!
  done
  # pids holds the builds still running.
  while [ ${#pids[@]} -gt 0 ]; do
    sleep 1
    for i in "${!pids[@]}"; do
      kill -0 "${pids[i]}" 2>/dev/null && continue
      if wait "${pids[i]}"; then
        echo "${names[i]} done after $((SECONDS - start)) s"
      else
        echo "${names[i]} failed (log: ${logs[i]})"
        status=1
      fi
      unset 'pids[i]'
    done
    if [ ${#pids[@]} -gt 0 ] && [ $SECONDS -ge $next_report ]; then
      local standing=()
      for i in "${!pids[@]}"; do
        standing+=("${names[i]} at $(build_progress "${logs[i]}")")
      done
      local joined
      joined="$(printf '%s, ' "${standing[@]}")"
      echo "  $((SECONDS - start)) s: ${joined%, }"
      next_report=$((next_report + 20))
    fi
  done
  return $status
}

# Every sanitizer report goes to a file under $ASAN_BUILD/sanitizer-logs as
# well as failing its process, so that a report from a child interpreter that
# a test started is seen even when the test swallows the child's output.
sanitizer_logs="$ASAN_BUILD/sanitizer-logs"
sanitizer_env() {
  env ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$sanitizer_logs/asan" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$sanitizer_logs/ubsan" \
    "$@"
}
no_sanitizer_reports() {
  local reports=("$sanitizer_logs"/*)
  [ -e "${reports[0]}" ] || return 0
  echo "sanitizer reports:"
  for report in "${reports[@]}"; do
    echo "--- $report"
    cat "$report"
  done
  return 1
}

sanitized_cpp_tests() {
  rm -rf "$sanitizer_logs" && mkdir -p "$sanitizer_logs"
  sanitizer_env "$ASAN_BUILD/tests/velquor_tests" --gtest_brief=1 && no_sanitizer_reports
}

# The interpreter is not built with the sanitizers, so their runtime is
# preloaded (with libstdc++, which the interpreter does not link: ASan must
# find the real __cxa_throw when it starts). PYTHONMALLOC=malloc sends the
# interpreter's own allocations through the sanitizer too: bounds are checked
# on every object, and with pymalloc's arenas out of the way leak detection
# needs no suppressions for the interpreter.
sanitized_python_tests() {
  rm -rf "$sanitizer_logs" && mkdir -p "$sanitizer_logs"
  local preload
  preload="$(g++ -print-file-name=libasan.so) $(g++ -print-file-name=libstdc++.so)"
  local module
  module="$(ls "$ASAN_BUILD"/python/extension*.so)" || return 1
  sanitizer_env LD_PRELOAD="$preload" PYTHONMALLOC=malloc \
    PYTHONPATH="$ASAN_BUILD/python:$ASAN_BUILD/test_modules" EXTENSION_MODULE_FILE="$module" \
    HYPOTHESIS_STORAGE_DIRECTORY="$ASAN_BUILD/hypothesis" \
    "$PYTHON" -c 'import sys, extension; sys.exit(extension.__file__ != sys.argv[1])' "$module" ||
    { echo "the sanitized run does not import $module"; return 1; }
  (cd "$ASAN_BUILD" && sanitizer_env LD_PRELOAD="$preload" PYTHONMALLOC=malloc \
    PYTHONPATH="$ASAN_BUILD/python:$ASAN_BUILD/test_modules" EXTENSION_MODULE_FILE="$module" \
    HYPOTHESIS_STORAGE_DIRECTORY="$ASAN_BUILD/hypothesis" \
    "$PYTHON" -m pytest -q -p no:cacheprovider "$ROOT/tests/python") && no_sanitizer_reports
}

# Each target starts from the committed seeds, with a fresh working corpus
# (libFuzzer adds what it finds to the first directory it is given).
run_fuzzer() {
  local target="$1" seeds="$2"
  local work="$FUZZ_BUILD/fuzz-work/$target" artifacts="$FUZZ_BUILD/fuzz-artifacts/$target"
  rm -rf "$work" "$artifacts" && mkdir -p "$work" "$artifacts"
  ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14 \
    "$FUZZ_BUILD/tests/fuzz/$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$work" "$ROOT/tests/fuzz/corpus/$seeds" \
    >"$FUZZ_BUILD/$target.log" 2>&1
}

fuzzers() {
  run_fuzzer fuzz_parse_maps parse_maps &
  local parse=$!
  run_fuzzer fuzz_tables tables &
  local tables=$!
  local status=0
  wait $parse || status=1
  wait $tables || status=1
  for target in fuzz_parse_maps fuzz_tables; do
    echo "-- $target: $(grep -E '^stat::number_of_executed_units' "$FUZZ_BUILD/$target.log")"
    if grep -qE 'ERROR|runtime error|deadly signal|^==[0-9]+==' "$FUZZ_BUILD/$target.log"; then
      cat "$FUZZ_BUILD/$target.log"
      status=1
    fi
  done
  return $status
}

# No suppressions are needed: with PYTHONMALLOC=malloc the interpreter itself
# runs clean under memcheck, so every report is the module's.
valgrind_driver() {
  PYTHONMALLOC=malloc PYTHONPATH="$ROOT/build/python" \
    valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --num-callers=40 --quiet \
    "$PYTHON" "$ROOT/tests/valgrind/driver.py"
}

total_start=$SECONDS
normal_built=1 instrumented_built=1
stage "normal build (build/)" build_module "$ROOT/build" -DBUILD_TESTING=ON || normal_built=0
stage "sanitizer and fuzz builds (build-asan/, build-fuzz/)" build_instrumented ||
  instrumented_built=0
if [ $instrumented_built -eq 1 ]; then
  stage "C++ tests under ASan+UBSan, leaks on" sanitized_cpp_tests
  stage "pytest under ASan+UBSan, leaks on" sanitized_python_tests
  stage "fuzzers, ${FUZZ_SECONDS} s each" fuzzers
else
  echo "skipping the sanitized runs and the fuzzers: their builds failed"
fi
if [ $normal_built -eq 1 ]; then
  stage "valgrind memcheck over build/python" valgrind_driver
else
  echo "skipping valgrind: the normal build failed"
fi

echo
echo "== hardening summary ($((SECONDS - total_start)) s)"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "hardening FAILED: ${failed[*]}"
  exit 1
fi
echo "hardening passed"
