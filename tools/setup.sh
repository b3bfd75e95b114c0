#!/usr/bin/env bash
# Installs the Debian packages the program needs.
#   tools/setup.sh            what building and running it need (make run)
#   tools/setup.sh --test     that and what the tests, the benchmarks and the
#                             checks of the packaging need (make test, CI)
#   tools/setup.sh --themes   that and what tools/themes/rebuild_all.py reads
#                             to rebuild the built-in word lists
# Idempotent: does nothing when everything is already there.
set -euo pipefail

build_and_run=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  libcairo2-dev
  fonts-wine fonts-liberation2 fonts-dejavu-core fonts-wqy-microhei fontconfig
)
tests=(
  libpoppler-qt6-dev poppler-utils
  libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick
  at-spi2-core python3-pyatspi dbus qt6-gtk-platformtheme openbox
  appstream desktop-file-utils groff-base
)
themes=(
  hunspell-pt-pt hunspell-pt-br wportuguese wbrazilian mythes-pt-pt
  dict-freedict-eng-por dict-freedict-por-eng
  gcompris-qt-data kdeedu-kvtml-data kgeography-data kdeedu-data kalzium-data
  libgeonames0 libgeonames-common iso-codes gettext
  stellarium stellarium-data
  apertium-es-pt apertium-pt-gl apertium-por-cat lttoolbox lttoolbox-dev
  libreoffice-help-pt libreoffice-l10n-pt debian-reference-pt
)

packages=("${build_and_run[@]}")
case "${1:-}" in
  "") ;;
  --test) packages+=("${tests[@]}") ;;
  --themes) packages+=("${themes[@]}") ;;
  *) echo "usage: tools/setup.sh [--test | --themes]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "tools/setup.sh: installing packages needs root; run this as root, or install sudo first" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
