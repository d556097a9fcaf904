#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those missing; apt-get update runs
# only when something has to be installed. Packages named as arguments are wanted too
# (nodejs, say, for bench/compare-peer.sh alone).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgmp-dev libsqlite3-dev libssl-dev libfmt-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libx11-dev
  fonts-wqy-microhei fonts-symbola
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  xvfb xauth xdotool
  clang libclang-rt-14-dev
  gnuplot-nox
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
