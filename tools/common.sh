# Shared by the tour and test commands: the packages a build needs, and the build.
BUILD_PACKAGES=(cmake ninja-build g++ python3-dev pybind11-dev binutils)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

build_module() {
  local build_dir="$1"
  shift
  cmake -S "$ROOT" -B "$build_dir" -G Ninja "$@"
  cmake --build "$build_dir" --parallel
}
