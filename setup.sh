#!/usr/bin/env bash
# One-step set-up for Moonhollow.
#   ./setup.sh play   install what is missing, build, run the game
#   ./setup.sh test   install what is missing, build with sanitizers, run every test
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake ninja-build g++ pkg-config
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          libbox2d-dev nlohmann-json3-dev libfmt-dev zlib1g-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core
          fonts-opendyslexic speech-dispatcher  # the reading aids' font and voice (optional at run time)
          xvfb xauth xdotool   # the window tests, under a virtual display
          desktop-file-utils appstream  # the desktop entry and AppStream checks
          python3              # the include-order check
          strace               # the check that every file is flushed before its rename
          clang-format)        # the layout check
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The pinned ink compiler and reference runtime; reinstall only when the lockfile changed.
if [ ! -f node_modules/.package-lock.json ] || ! cmp -s <(node -e 'const l=require("./package-lock.json");console.log(JSON.stringify(l.packages["node_modules/inkjs"]))') \
     <(node -e 'const l=require("./node_modules/.package-lock.json");console.log(JSON.stringify(l.packages["node_modules/inkjs"]))' 2>/dev/null); then
  npm ci --no-audit --no-fund
fi

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

case "$mode" in
  play)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONHOLLOW_TESTS=OFF "${launcher[@]}"
    cmake --build build -j "$jobs"
    exec build/bin/moonhollow
    ;;
  test)
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOONHOLLOW_SANITIZE=ON "${launcher[@]}"
    cmake --build build/asan -j "$jobs"
    ctest --test-dir build/asan --output-on-failure -j "$jobs"
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
