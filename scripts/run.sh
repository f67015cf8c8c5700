#!/usr/bin/env bash
# Installs what is missing, builds Qovari and starts it. Without a display it starts it on
# a virtual X display (Xvfb, with a window manager), so that it still comes up.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target qovari

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/qovari
fi

display=:${QOVARI_DISPLAY:-77}
echo "No display: starting Qovari on the virtual display $display (1280x800)."
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
trap 'kill ${wm:+$wm} $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
# The window manager has taken the screen once it names its check window on the root
# window; a window mapped before that may never be managed (and stay black). A busy machine
# can take a while: wait up to 30 s, then start anyway.
managed=
for _ in $(seq 300); do
  if DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    managed=1
    break
  fi
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.1
done
[ -n "$managed" ] || echo "The window manager has not taken the display; starting Qovari anyway." >&2
DISPLAY=$display ./build/qovari
