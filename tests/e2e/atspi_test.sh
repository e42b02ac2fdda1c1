#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a screen reader meets it: in a real X window under a window
# manager, on a D-Bus session with the AT-SPI accessibility bus, atspi_probe.py reads the
# controls with their names and values, follows the readouts during a run, walks the
# keyboard-only path and presses Start and Graph through AT-SPI, in English, German and
# Spanish.
# Skipped (77) where AT-SPI cannot start.
# Usage: atspi_test.sh BUILD_DIR [CONFIG]   (FAUVELIN_E2E_SHOTS=DIR keeps the screenshots of
# the German and Spanish windows, FAUVELIN_ATSPI_DUMP=FILE the controls as read)
set -euo pipefail
build=$(cd "$1" && pwd)
config=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has pyatspi
for tool in Xvfb openbox xdotool import dbus-run-session "$python"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: no pyatspi"; exit 77; }
[[ -x /usr/libexec/at-spi-bus-launcher ]] || { echo "skipped: no AT-SPI bus"; exit 77; }

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"} >/dev/null
mkdir "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$work/runtime"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 5 display <&3 || true
exec 3>&-
[[ -n "$display" ]] || { echo "Xvfb did not start:"; sed "s/^/  xvfb: /" "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

cd "$work/home" # no help files here: the installed ones are found
# The session bus starts the accessibility bus when the first client asks for it.
status=0
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    sleep 1
    "$0" -c "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" 2>/dev/null ||
        { echo "skipped: the AT-SPI registry does not answer"; kill $launcher; exit 77; }
    "$0" "$1" "$2"
    status=$?
    kill $launcher 2>/dev/null
    exit $status' "$python" "$here/atspi_probe.py" "$work/prefix/bin/fauvelin" || status=$?
# A failing step: what Xvfb and the window manager said (the program's output is above).
if ((status != 0 && status != 77)); then
    for log in xvfb openbox; do
        [[ -s "$work/$log.log" ]] && sed "s/^/  $log: /" "$work/$log.log"
    done
fi
exit $status
