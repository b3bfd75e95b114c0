#!/usr/bin/env bash
# Starts the installed program on a real X server (Xvfb), takes screenshots of
# the main window and of the about window, and checks their sizes and a few
# known pixels against the window layout. Not part of CI: run it by hand after
# `cmake --install` or after installing the Debian package.
#
#   tools/check_installed.sh [PROGRAM] [OUTPUT_DIR]
#
# PROGRAM defaults to the lumarro-sopa-de-letras found on PATH; the
# screenshots go to OUTPUT_DIR (default: ./check-installed). Needs xvfb,
# xdotool, x11-utils (xwininfo) and imagemagick (import, convert, compare).
# Exits non-zero at the first check that fails.
set -euo pipefail

program="${1:-$(command -v lumarro-sopa-de-letras || true)}"
out="${2:-check-installed}"
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "no program to check: ${program:-lumarro-sopa-de-letras not on PATH}" >&2
  exit 2
fi
program="$(readlink -f "$program")"
mkdir -p "$out"
out="$(readlink -f "$out")"

# Without a display, run again inside a fresh Xvfb.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$program" "$out"
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }
expect_pixel() { # image x y expected what
  local got
  got="$(pixel "$1" "$2" "$3")"
  if [ "$got" = "$4" ]; then pass "$5 ($got)"; else fail "$5: pixel $2,$3 is $got, expected $4"; fi
}
size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
viewable() { xwininfo -id "$1" | grep -q "IsViewable"; }
# The shown window of the program with the given size, if any.
window_of_size() {
  local id
  for id in $(xdotool search --onlyvisible --name "^Lumarro Sopa de Letras$" 2>/dev/null); do
    if [ "$(size_of "$id")" = "$1" ] && viewable "$id"; then echo "$id"; return 0; fi
  done
  return 1
}
wait_for_window() { # size
  local i id
  for i in $(seq 100); do
    if id="$(window_of_size "$1")"; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

"$program" >"$out/program.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# The main window: 894 x 604, with the Sky look around the excluded controls.
if ! main="$(wait_for_window 894x604)"; then
  fail "the main window (894x604) did not appear"; cat "$out/program.log"; exit 1
fi
pass "main window shown, 894x604"
sleep 1
import -window "$main" "$out/main-window.png"
expect_pixel "$out/main-window.png" 274 250 "srgb(230,252,241)" "word list keeps its back colour"
expect_pixel "$out/main-window.png" 700 502 "srgb(234,244,252)" "board panel in the Sky colour"
expect_pixel "$out/main-window.png" 398 34 "srgb(192,192,192)" "row ruler stays silver"
if grep -qi "visual style" "$out/program.log"; then fail "the Sky style was not applied"; else pass "no style error"; fi

# "Sobre" opens the about window: 765 x 461.
xdotool mousemove --window "$main" 89 335 click 1
if ! about="$(wait_for_window 765x461)"; then
  fail "Sobre did not open the about window (765x461)"; exit 1
fi
pass "about window shown, 765x461"
sleep 1
import -window "$about" "$out/about-window.png"
expect_pixel "$out/about-window.png" 5 5 "srgb(234,244,252)" "about window in the Sky colour"
dark=$(convert "$out/about-window.png" -crop 737x378+14+33 -threshold 50% -negate -format "%[fx:round(mean*w*h)]" info:)
if [ "$dark" -gt 2000 ]; then pass "help text drawn ($dark dark pixels)"; else fail "help text missing ($dark dark pixels)"; fi

# "Fechar" closes it and the board is as it was.
xdotool mousemove --window "$about" 383 437 click 1
sleep 1
if window_of_size 765x461 >/dev/null; then fail "Fechar did not close the about window"; else pass "Fechar closed the about window"; fi
import -window "$main" "$out/main-after-about.png"
diff=$(compare -metric AE -crop 514x507+380+0 "$out/main-window.png" "$out/main-after-about.png" null: 2>&1 || true)
if [ "$diff" = "0" ]; then pass "board unchanged after the about window"; else fail "board changed ($diff pixels)"; fi

kill "$pid" 2>/dev/null || true
echo "screenshots in $out"
if [ "$failures" -gt 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all checks passed"
