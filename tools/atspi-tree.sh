#!/usr/bin/env bash
# Prints the accessibility tree of the main window as a screen reader gets
# it over AT-SPI: the program runs on its own Xvfb display inside a private
# D-Bus session with Qt's AT-SPI bridge on, presses "Gerar" (Ctrl+G) so the
# board holds letters, and tools/atspi-tree.py walks the tree.
# Usage: tools/atspi-tree.sh [PROGRAM] [OUTPUT] [DISPLAY_NUMBER]
# Needs xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi (tools/setup.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-build/src/lumarro-sopa-de-letras}")
output=$(realpath -m "${2:-atspi-main.txt}")
display=":${3:-131}"

if [ "${LUMARRO_ATSPI_INSIDE:-}" != 1 ]; then
  Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  sleep 1
  LUMARRO_ATSPI_INSIDE=1 DISPLAY="$display" dbus-run-session -- "$0" "$program" "$output" "${display#:}"
  exit
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1
"$program" >/dev/null 2>&1 &
app=$!
trap 'kill $app $launcher 2>/dev/null || true' EXIT
sleep 4
window=$(xdotool search --name '^Lumarro Sopa de Letras$' | head -1)
xdotool windowfocus "$window"
sleep 0.3
xdotool key ctrl+g
sleep 2
/usr/bin/python3 "$here/atspi-tree.py" "$output"
echo "written: $output"
