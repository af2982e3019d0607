#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: does nothing when all are present.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsndfile1-dev
  nlohmann-json3-dev libsimdjson-dev libtinyxml2-dev libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libzip-dev libspdlog-dev libfmt-dev libcli11-dev libaubio-dev libglm-dev libbullet-dev
  # The video libraries are opened at run time by their versioned names; the -dev packages bring them.
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps libx11-dev imagemagick python3 clang libclang-rt-14-dev
  fonts-dejavu-core fonts-droid-fallback fonts-nanum
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
