#!/usr/bin/env bash
# Builds a Release of the game and a .deb of it in build/package: the game under bin/, its
# desktop entry, its icon at the usual sizes and its AppStream metadata with two screenshots.
#   scripts/package.sh        then: sudo apt install ./build/package/eras-tycoon_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYCOON_PACKAGE=ON \
  -DTYCOON_BUILD_TESTS=OFF -DTYCOON_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package
rm -f build/package/eras-tycoon_*.deb
(cd build/package && cpack -G DEB >/dev/null)
deb=$(ls build/package/eras-tycoon_*.deb)
echo "built $deb"
