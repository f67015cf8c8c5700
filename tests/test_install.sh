#!/usr/bin/env bash
# The program as it is installed: `cmake --install` into a temporary prefix, the installed
# files, the desktop entry and the metainfo checked by their validators, and the installed
# program run by an ordinary user with a fresh home (nobody, when the test runs as root):
# the window's placement is kept in $XDG_CONFIG_HOME/qovari/set.ini between runs and the
# help command finds the installed help page. Copies of the program's folder, read-only
# and writable, are run the same way.
#
# Usage: test_install.sh <build folder> <installed_run program> [screens of the offscreen platform]
set -uo pipefail

build=$1
driver=$2
screens=${3:-}
id=io.github.qovari.Qovari
passed=0
failed=0

ok() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
check() {
  local what=$1
  shift
  if "$@" >"$root/check.log" 2>&1; then ok "$what"; else cat "$root/check.log"; fail "$what"; fi
}

root=$(realpath "$(mktemp -d)")
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
chmod 755 "$root"
# The program keeps a stored window within the screens, so the screens must hold the sizes
# the driver stores: a copy of the given screens, where the user can read it.
platform=offscreen
if [ -n "$screens" ]; then
  install -m 644 "$screens" "$root/screens.json"
  platform=offscreen:configfile=$root/screens.json
fi
prefix=$root/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1; then
  cat "$root/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# -- The installed files ---------------------------------------------------------------
expected=(
  bin/qovari
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/qovari/help.html
  share/man/man1/qovari.1.gz
  share/doc/qovari/copyright
  share/doc/qovari/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
expected+=("share/icons/hicolor/scalable/apps/$id.svg")
for file in "${expected[@]}"; do
  check "installed $file" test -f "$prefix/$file"
done
check "bin/qovari is executable" test -x "$prefix/bin/qovari"
if [ "${QOVARI_EXPECT_HARDENED:-0}" = "1" ]; then
  # Debian's hardening: full RELRO (immediate binding) and the stack protector.
  check "bin/qovari binds now" bash -c "readelf -d '$prefix/bin/qovari' | grep -q BIND_NOW"
  check "bin/qovari has the stack protector" bash -c "readelf -s --wide '$prefix/bin/qovari' | grep -q __stack_chk_fail"
fi
# Nothing lands outside the program's own places (no set.ini, no hidden or build leftovers).
stray=$(cd "$prefix" && find . -type f | sed 's|^\./||' |
  grep -Ev "^(bin/qovari|share/(applications|metainfo)/$id\.[a-z.]+|share/qovari/[^.].*|share/man/man1/qovari\.1\.gz|share/doc/qovari/.+|share/icons/hicolor/([0-9]+x[0-9]+/apps/$id\.png|scalable/apps/$id\.svg))$" || true)
check "no stray files${stray:+: $stray}" test -z "$stray"

# An icon is a PNG of the size its folder names: the PNG signature, then the width and
# height of its IHDR chunk.
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || continue
  dims=$(od -An -tu1 -v -N24 "$icon" | tr -s ' \n' '  ' | awk '{
    if ($1 != 137 || $2 != 80 || $3 != 78 || $4 != 71) { print "not a PNG"; exit }
    print $17*16777216 + $18*65536 + $19*256 + $20 "x" $21*16777216 + $22*65536 + $23*256 + $24 }')
  check "icon ${size}x${size} is $dims" test "$dims" = "${size}x${size}"
done

# The scalable icon is an SVG document, opened and closed.
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
check "scalable icon is an SVG" grep -q '^<svg xmlns="http://www.w3.org/2000/svg"' "$svg"
check "scalable icon is closed" test "$(tail -n 1 "$svg")" = "</svg>"

desktop=$prefix/share/applications/$id.desktop
check "desktop-file-validate" desktop-file-validate "$desktop"
check "appstreamcli validate --pedantic" appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
check "desktop entry names the icon" grep -qx "Icon=$id" "$desktop"
check "desktop entry starts the installed program" grep -qx "Exec=qovari" "$desktop"
check "desktop entry's StartupWMClass is the application name" grep -qx "StartupWMClass=qovari" "$desktop"
check "metainfo launches the desktop entry" \
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml"

# -- The installed program, run by an ordinary user --------------------------------------
if [ "$(id -u)" -eq 0 ]; then
  user=nobody
  as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups --)
else
  user=$(id -un)
  as_user=()
fi

# A fresh home for the user: $home with its config, data and runtime folders.
new_home() {
  home=$root/home-$1
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  [ "$user" = "$(id -un)" ] || chown -R "$user" "$home"
}

# Runs a program as the user in $home, with only the environment a desktop session gives.
run_as_user() {
  local data_dirs=$1
  shift
  "${as_user[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM="$platform" \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_DATA_DIRS="$data_dirs" XDG_RUNTIME_DIR="$home/runtime" \
    ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    "$@"
}

# Runs the window driver in folder $2 with the data folders $3, expecting the placement
# file $4 and the help page $5.
drive() {
  local what=$1 folder=$2 data_dirs=$3
  if run_as_user "$data_dirs" QOVARI_EXPECT_SETTINGS="$4" QOVARI_EXPECT_HELP="$5" \
    "$folder/installed_run" >"$root/driver.log" 2>&1; then
    ok "$what"
  else
    cat "$root/driver.log"
    fail "$what"
  fi
}

# The installed program itself starts, and reads its placement from the user's config
# folder (which it creates), not from beside the executable.
new_home start
run_as_user /nonexistent timeout -s TERM 5 "$prefix/bin/qovari" >"$root/start.log" 2>&1
status=$?
if [ $status -eq 124 ]; then ok "installed qovari starts and runs"; else cat "$root/start.log"; fail "installed qovari starts and runs (exit $status)"; fi
check "installed qovari uses \$XDG_CONFIG_HOME/qovari" test -d "$home/config/qovari"
check "installed qovari writes nothing beside itself" test ! -e "$prefix/bin/dat"

# Installed: the help page relative to the executable (../share/qovari), no data folders.
new_home installed
cp "$driver" "$prefix/bin/installed_run"
drive "installed: placement in the config folder, help from ../share/qovari" "$prefix/bin" /nonexistent \
  "$home/config/qovari/set.ini" "$prefix/share/qovari/help.html"

# Installed, with the page also in a data folder: the data folders come first.
new_home data-dirs
mkdir -p "$root/data/qovari"
cp "$prefix/share/qovari/help.html" "$root/data/qovari/help.html"
drive "installed: help from \$XDG_DATA_DIRS" "$prefix/bin" "$root/data" \
  "$home/config/qovari/set.ini" "$root/data/qovari/help.html"

# A read-only copy of the program's folder: its dat/ cannot be written, so the placement
# goes to the config folder; the help page beside it is still found.
new_home read-only
mkdir -p "$root/read-only/dat"
cp "$prefix/share/qovari/help.html" "$root/read-only/dat/help.html"
cp "$driver" "$root/read-only/installed_run"
chmod -R a-w "$root/read-only"
drive "read-only copy: placement in the config folder, help from its dat/" "$root/read-only" /nonexistent \
  "$home/config/qovari/set.ini" "$root/read-only/dat/help.html"
check "read-only copy: nothing written in its dat/" test ! -e "$root/read-only/dat/set.ini"

# A portable copy with a writable dat/: everything stays beside the executable.
new_home portable
mkdir -p "$root/portable/dat"
cp "$prefix/share/qovari/help.html" "$root/portable/dat/help.html"
cp "$driver" "$root/portable/installed_run"
[ "$user" = "$(id -un)" ] || chown -R "$user" "$root/portable"
drive "portable copy: placement and help in its dat/" "$root/portable" "$root/data" \
  "$root/portable/dat/set.ini" "$root/portable/dat/help.html"
check "portable copy: nothing in the config folder" test ! -e "$home/config/qovari/set.ini"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
