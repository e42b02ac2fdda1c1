#!/usr/bin/env bash
# Drives the installed program in a real X window as a student would: the main window
# appears, Graph shows the plot, Start animates the field, Biology help opens from another
# folder, File > Exit ends the process with status 0; then a teacher opens an example lesson
# from the command line and saves it with Save As… into the home folder, unchanged.
# Usage: e2e_test.sh BUILD_DIR [CONFIG]
set -euo pipefail
build=$(cd "$1" && pwd)
config=${2:-}
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    [[ -n "${FAUVELIN_E2E_KEEP:-}" ]] && cp "$work"/*.png "$FAUVELIN_E2E_KEEP"/ 2>/dev/null
    [[ -f "$work/app.log" ]] && sed 's/^/  app: /' "$work/app.log"
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"} >/dev/null

# A free display: Xvfb picks it and writes its number and a newline. One read with one
# deadline: a read that times out between the number and the newline would leave an empty
# line for the next.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 5 display <&3 || true
exec 3>&-
[[ -n "$display" ]] || fail "Xvfb did not start"
export DISPLAY=":$display"

# From a folder without help files: the installed ones must be found. The program's settings
# (the recent lessons) go into the test's own home.
mkdir "$work/home"
cd "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
QT_QPA_PLATFORM=xcb "$work/prefix/bin/fauvelin" >"$work/app.log" 2>&1 &
app_pid=$!

caption="Biology simulation: Predator–prey model"
wait_window() { # name -> the id of the newest visible window with that name
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
main=$(wait_window "$caption") || fail "the main window did not appear"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ "$WIDTH" == 1180 ]] || fail "main window is $WIDTH wide, not 1180"
menu=$((HEIGHT - 600)) # the client area is 600 logical pixels high, below the menu bar

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

count_colour() { # image x y width height colour fuzz: pixels of the area near the colour
    convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz "$7" -fill white +opaque "$6" \
        -fill black -opaque "$6" -colorspace Gray -format "%[fx:round(w*h*(1-mean))]" info:
}

# Graph: btGraph's centre, in logical pixels of the client area.
click "$main" 1055 $((menu + 580))
graph=""
for _ in $(seq 50); do
    graph=$(xdotool search --onlyvisible --name "$caption" | grep -v "^$main\$" | tail -n 1 || true)
    [[ -n "$graph" ]] && break
    sleep 0.1
done
[[ -n "$graph" ]] || fail "Graph showed no window"
sleep 0.5
import -window "$graph" "$work/graph.png"
# The plot (imGraph) lies at 8, 77 and is 912 x 480: a black frame, blue and red curves.
[[ $(count_colour "$work/graph.png" 8 77 912 1 "#000000" 15%) -gt 900 ]] || fail "no black frame on the plot"
[[ $(count_colour "$work/graph.png" 8 77 912 480 "#0000FF" 35%) -gt 300 ]] || fail "no blue prey curve"
[[ $(count_colour "$work/graph.png" 8 77 912 480 "#FF0000" 35%) -gt 300 ]] || fail "no red predator curve"
xdotool windowunmap "$graph" 2>/dev/null || true

# Start: sprites appear inside the field (13, 53, 1000 x 539).
click "$main" 1140 $((menu + 580))
sleep 2.5
import -window "$main" "$work/run.png"
[[ $(count_colour "$work/run.png" 14 $((menu + 54)) 998 537 "#7A7A7A" 8%) -gt 200 ]] || fail "no rabbits on the field"

# Help > Biology help, from a folder without the file.
click "$main" 111 8
sleep 0.3
xdotool key Down Return
help=$(wait_window "^Predator–prey model$") || fail "Biology help showed no window"
grep -q "Cannot open" "$work/app.log" && fail "help file not found"

# The help window's Close button (at 710, 435, 75 x 25) hides it.
click "$help" 748 448
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Predator–prey model$" >/dev/null 2>&1 || break
    sleep 0.1
done

# File > Exit ends the program with status 0, a run still going.
click "$main" 18 8
sleep 0.3
xdotool key Up Return # Exit is the last item of the File menu
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"

# A lesson named on the command line opens; Ctrl+Shift+S proposes the home folder (not the
# examples) and writes the same lesson there.
lesson="$work/prefix/share/fauvelin/lessons/logistic-prey-above-threshold.fvl"
QT_QPA_PLATFORM=xcb "$work/prefix/bin/fauvelin" "$lesson" >"$work/app.log" 2>&1 &
app_pid=$!
main=$(wait_window "$caption") || fail "the main window did not appear with a lesson"
sleep 0.5
click "$main" 500 300
xdotool key ctrl+shift+s
wait_window "^Save lesson" >/dev/null || fail "Ctrl+Shift+S showed no save dialog"
sleep 0.5
xdotool key Return
saved="$work/home/logistic-prey-above-threshold.fvl"
for _ in $(seq 50); do
    [[ -s "$saved" ]] && break
    sleep 0.1
done
cmp "$lesson" "$saved" || fail "the saved lesson differs from the one opened"
grep -q "recent=$saved" "$XDG_CONFIG_HOME/fauvelin/fauvelin.conf" || fail "no recent lesson kept"
click "$main" 18 8
sleep 0.3
xdotool key Up Return
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end the program with a lesson"
wait "$app_pid" || fail "the program with a lesson ended with status $?"
app_pid=""
echo "end-to-end run passed"
