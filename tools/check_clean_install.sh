#!/usr/bin/env bash
# Checks the Debian package on a clean Debian 12: installs it with apt into a
# fresh minimal root (debootstrap's minbase: the essential packages and apt),
# so only the package's declared dependencies come in; then starts the
# program inside that root on an Xvfb display of this machine, presses
# "Gerar" and "Gravar", saves the puzzle and checks the PDF. Not part of CI:
# it needs root, a Debian mirror and a few minutes.
#
#   tools/check_clean_install.sh PACKAGE.deb [OUTPUT_DIR]
#
# The minimal root is made once and kept in LUMARRO_BASE_ROOT (default
# /var/cache/lumarro-check/bookworm); every run installs into a fresh copy of
# it, which is deleted at the end (set LUMARRO_KEEP_ROOT=1 to keep it).
# LUMARRO_MIRROR picks the Debian mirror, LUMARRO_DISPLAY the Xvfb display
# number (default 94). Needs debootstrap, xvfb, xdotool, x11-utils,
# imagemagick and poppler-utils on this machine. Screenshots, the PDF and its
# pages as PNG go to OUTPUT_DIR (default ./check-clean-install). Exits
# non-zero at the first check that fails.
set -euo pipefail

mirror="${LUMARRO_MIRROR:-http://deb.debian.org/debian}"
base="${LUMARRO_BASE_ROOT:-/var/cache/lumarro-check/bookworm}"
display_number="${LUMARRO_DISPLAY:-94}"

if [ "${1:-}" = "--inside" ]; then
  inside=1
  shift
else
  inside=0
fi
deb="${1:-}"
out="${2:-check-clean-install}"
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "usage: $0 PACKAGE.deb [OUTPUT_DIR]" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "needs root (debootstrap, chroot and mounts)" >&2
  exit 2
fi
deb="$(readlink -f "$deb")"

fail() { echo "FAIL: $*"; exit 1; }
pass() { echo "ok:   $*"; }

# Second stage, in a mount namespace of its own: every mount made here goes
# away with it, whatever happens.
if [ "$inside" -eq 1 ]; then
  root="$LUMARRO_CHECK_ROOT"
  out="$(readlink -f "$out")"
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount -t devpts devpts "$root/dev/pts" -o newinstance,ptmxmode=0666
  mount -t tmpfs tmpfs "$root/tmp"
  mkdir -p "$root/tmp/.X11-unix"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
                DEBIAN_FRONTEND=noninteractive "$@"; }

  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
  in_root apt-get update -qq
  before="$(in_root dpkg-query -W -f '${Package}\n' | sort)"
  cp "$deb" "$root/tmp/"
  in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$out/apt-install.log" 2>&1 ||
    { cat "$out/apt-install.log"; fail "apt could not install the package"; }
  after="$(in_root dpkg-query -W -f '${Package}\n' | sort)"
  comm -13 <(echo "$before") <(echo "$after") >"$out/installed-packages.txt"
  pass "apt installed the package and $(($(wc -l <"$out/installed-packages.txt") - 1)) dependencies (installed-packages.txt)"

  in_root dpkg -L lumarro-sopa-de-letras >"$out/package-files.txt"
  for f in /usr/bin/lumarro-sopa-de-letras /usr/share/man/man1/lumarro-sopa-de-letras.1.gz \
           /usr/share/man/pt/man1/lumarro-sopa-de-letras.1.gz /usr/share/doc/lumarro-sopa-de-letras/copyright \
           /usr/share/doc/lumarro-sopa-de-letras/changelog.gz \
           /usr/share/applications/lumarro-sopa-de-letras.desktop \
           /usr/share/metainfo/pt.lumarro.SopaDeLetras.metainfo.xml; do
    [ -e "$root$f" ] || fail "$f is missing"
  done
  pass "program, manual pages, copyright, changelog, desktop entry and metainfo installed"
  if in_root ldd /usr/bin/lumarro-sopa-de-letras | grep "not found"; then
    fail "shared libraries missing"
  fi
  pass "every shared library of the program is there"
  for plugin in "$root"/usr/lib/*/qt6/plugins/platforms/libqxcb.so; do
    if in_root ldd "${plugin#"$root"}" | grep "not found"; then fail "the xcb platform plugin misses libraries"; fi
  done

  # The X server runs on this machine; its socket is shown inside the root.
  Xvfb ":$display_number" -screen 0 1280x800x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$display_number" ] && break; sleep 0.1; done
  [ -S "/tmp/.X11-unix/X$display_number" ] || fail "Xvfb did not start"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
  export DISPLAY=":$display_number"
  mkdir -p "$root/root/sopas"
  mkdir -m 700 "$root/tmp/runtime"
  # Started without the in_root function, so that the pid is the program's.
  chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime \
    /usr/bin/lumarro-sopa-de-letras >"$out/program.log" 2>&1 &
  program_pid=$!
  trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true' EXIT

  # The visible window with this name and size, if any.
  size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
  window() { # name size
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      if [ -z "$2" ] || [ "$(size_of "$id")" = "$2" ]; then echo "$id"; return 0; fi
    done
    return 1
  }
  wait_for() { # name size
    local id
    for _ in $(seq 150); do
      if id="$(window "$1" "$2")"; then echo "$id"; return 0; fi
      kill -0 "$program_pid" 2>/dev/null || return 1
      sleep 0.2
    done
    return 1
  }

  main="$(wait_for "^Lumarro Sopa de Letras$" 894x604)" ||
    { cat "$out/program.log"; fail "the main window did not appear"; }
  pass "main window shown, 894x604"
  sleep 1
  xdotool mousemove --window "$main" 89 408 click 1       # Gerar
  sleep 3
  import -window "$main" "$out/main-window.png"
  xdotool mousemove --window "$main" 89 371 click 1       # Gravar
  dialog="$(wait_for "^Seleciona a Pasta" "")" || fail "Gravar did not ask for a folder"
  pass "Gravar asked for the folder"
  sleep 1
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  xdotool type --delay 20 "/root/sopas"
  xdotool key Return
  sleep 1
  # A folder name typed into the dialog may first open the folder; a second
  # Return then chooses it.
  if window "^Seleciona a Pasta" "" >/dev/null; then xdotool key Return; fi
  for _ in $(seq 50); do
    compgen -G "$root/root/sopas/*.PDF" >/dev/null && break
    sleep 0.2
  done
  sleep 1
  import -window root "$out/after-save.png"
  pdfs=("$root"/root/sopas/*.PDF)
  [ -f "${pdfs[0]}" ] || { cat "$out/program.log"; fail "no PDF was saved"; }
  cp "${pdfs[0]}" "$out/"
  pdf="$out/$(basename "${pdfs[0]}")"
  pass "saved $(basename "$pdf")"
  pages="$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')"
  [ "$pages" = "2" ] || fail "the PDF has $pages pages, expected 2"
  pdftotext -f 1 -l 1 "$pdf" - | grep -q "Lumarro Sopa de Letras" || fail "page 1 lacks the title"
  if pdffonts "$pdf" | awk 'NR > 2 && $(NF-4) != "yes" {bad=1} END {exit !bad}'; then
    fail "a font is not embedded"
  fi
  # The page faces come from the declared font packages (fonts-wine,
  # fonts-liberation2); a missing one would fall back to another face.
  for face in WineTahoma LiberationSans; do
    pdffonts "$pdf" | grep -q "+$face " || { pdffonts "$pdf"; fail "the PDF does not use $face"; }
  done
  pass "two pages, the title on page 1, every font embedded, Tahoma and Liberation Sans used"
  pdftoppm -png -r 60 "$pdf" "$out/pdf-page"
  xdotool key Return                                        # closes "Ficheiro gravado"
  sleep 1
  xdotool mousemove --window "$main" 89 481 click 1       # Sair
  for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$program_pid" 2>/dev/null && fail "Sair did not end the program"
  status=0
  wait "$program_pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$out/program.log"; fail "the program ended with status $status"; }
  pass "Sair ended the program with status 0"
  exit 0
fi

# First stage: the minimal root, once.
if [ ! -f "$base/.lumarro-base-complete" ]; then
  echo "making the minimal Debian 12 root in $base (once)"
  rm -rf --one-file-system "$base.tmp"
  mkdir -p "$(dirname "$base")"
  debootstrap --variant=minbase bookworm "$base.tmp" "$mirror" >"$(dirname "$base")/debootstrap.log" 2>&1 ||
    fail "debootstrap failed; see $(dirname "$base")/debootstrap.log"
  touch "$base.tmp/.lumarro-base-complete"
  rm -rf --one-file-system "$base"
  mv "$base.tmp" "$base"
fi

mkdir -p "$out"
root="$(mktemp -d /var/tmp/lumarro-clean-root.XXXXXX)"
cleanup() {
  if [ "${LUMARRO_KEEP_ROOT:-0}" = "1" ]; then
    echo "root kept in $root"
  elif findmnt -R "$root" >/dev/null 2>&1; then
    echo "something is still mounted under $root; not deleting it" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
cp -a "$base/." "$root/"
LUMARRO_CHECK_ROOT="$root" unshare --mount --propagation private "$0" --inside "$deb" "$out"
echo "all checks passed; results in $(readlink -f "$out")"
