#!/usr/bin/env bash
# Installs what Qovari needs to build, run and test, on Debian 12 (as root, or with sudo).
# Installs only what is missing, so a second run is quick.
set -euo pipefail

# libdlib-dev: face detection and the 68 points of the photo window; libdlib-data: the
# points' model (the program runs without it, and the photo window says so).
# libopencc-dev, libopencc-data: the Traditional Chinese display (OpenCC and its dictionaries).
# x11-utils: run.sh asks xprop whether the window manager has taken the virtual display.
# qt6-base-private-dev: two tests switch the platform's accessibility on, as a screen reader does.
packages=(
  cmake ninja-build g++ pkg-config dpkg-dev
  qt6-base-dev qt6-base-private-dev qt6-translations-l10n libgl-dev libjpeg62-turbo-dev libpng-dev
  libopencc-dev libopencc-data
  fonts-arphic-uming fonts-dejavu-core
  xvfb xauth openbox x11-utils
  libdlib-dev libdlib-data
)
# Test-only packages, installed when QOVARI_TEST_PACKAGES=1 (scripts/test.sh sets it): the
# result pane tests read printed and exported PDFs back with poppler's pdftotext, pdfinfo,
# pdfimages and pdffonts, and open saved RTF and exported ODT reports in LibreOffice Writer; the installation test validates the desktop entry
# and the AppStream metainfo; clang with its runtime libraries (libFuzzer and the sanitizers)
# builds and runs the fuzzers. The program itself needs none of them. For the fuzz build,
# scripts/fuzz-deps.sh fetches libjpeg-turbo's and libpng's sources with apt-get source
# (deb-src entries in an apt state of its own; dpkg-dev above unpacks them) and builds them.
test_packages=(
  poppler-utils libreoffice-writer-nogui
  desktop-file-utils appstream
  clang libclang-rt-14-dev
)
if [ "${QOVARI_TEST_PACKAGES:-}" = "1" ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
