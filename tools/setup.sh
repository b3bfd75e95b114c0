#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program.
# With --themes, also those that tools/themes/rebuild_all.py reads to
# rebuild the built-in word lists (the program's build does not need them).
# Idempotent: does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  libcairo2-dev libpoppler-qt6-dev poppler-utils
  fonts-wine fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei fontconfig
  libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth
  xdotool x11-utils imagemagick
  at-spi2-core python3-pyatspi dbus qt6-gtk-platformtheme openbox
  appstream desktop-file-utils groff-base
)

if [ "${1:-}" = "--themes" ]; then
  packages+=(
    hunspell-pt-pt hunspell-pt-br wportuguese wbrazilian mythes-pt-pt
    dict-freedict-eng-por dict-freedict-por-eng
    gcompris-qt-data kdeedu-kvtml-data kgeography-data kdeedu-data kalzium-data
    libgeonames0 libgeonames-common iso-codes gettext
    stellarium stellarium-data
    apertium-es-pt apertium-pt-gl apertium-por-cat lttoolbox lttoolbox-dev
    libreoffice-help-pt libreoffice-l10n-pt debian-reference-pt
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
