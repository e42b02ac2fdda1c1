#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the installed program in a real X window with a window manager, as a student would,
# on a desktop screen, a 1024 x 768 projector and a 1024 x 600 netbook: the main window opens
# whole at its place, Graph shows the plot at the graph window's place and a maximised graph
# window fills with it, every dialog carries its exact caption and the icon and opens
# centred over the main window, Start animates the field, Biology help opens from another
# folder at its place, File > Exit ends the process with status 0; then a teacher opens an
# example lesson from the command line and saves it with Save As… into the home folder,
# unchanged.
# Usage: e2e_test.sh BUILD_DIR [CONFIG]   (FAUVELIN_E2E_SHOTS=DIR keeps the screenshots)
set -euo pipefail
build=$(cd "$1" && pwd)
config=${2:-}
for tool in Xvfb openbox xdotool xprop xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
app_pid=""
stop_display() {
    [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    app_pid="" wm_pid="" xvfb_pid=""
}
cleanup() {
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

screen=""
fail() {
    echo "FAILED on the $screen screen: $*"
    [[ -n "${FAUVELIN_E2E_KEEP:-}" ]] && cp "$work"/*.png "$FAUVELIN_E2E_KEEP"/ 2>/dev/null
    # What the program, Xvfb and the window manager said, each line marked with its teller.
    local log
    for log in app xvfb openbox; do
        if [[ -s "$work/$log.log" ]]; then
            sed "s/^/  $log: /" "$work/$log.log"
        else
            echo "  $log: (said nothing)"
        fi
    done
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" ${config:+--config "$config"} >/dev/null
# The designed English texts: the locale's language must not translate them.
export LC_ALL=C.UTF-8
unset LANGUAGE
# The program's settings (the recent lessons) go into the test's own home.
mkdir "$work/home"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"

calc() { awk "BEGIN { print $* }"; }
round() { awk -v v="$1" 'BEGIN { printf "%d", (v < 0 ? -int(-v + 0.5) : int(v + 0.5)) }'; }
near() { # a b tolerance: |a - b| <= tolerance
    local d=$(($1 - $2))
    ((${d#-} <= $3))
}

start_display() { # width height
    exec 3<> <(:)
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # Xvfb writes the display's number and a newline: one read with one deadline, since a read
    # that timed out between the number and the newline would leave an empty line for the next.
    local display=""
    read -r -t 5 display <&3 || true
    exec 3>&-
    [[ -n "$display" ]] || fail "Xvfb did not start"
    export DISPLAY=":$display"
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# The managed window whose title is exactly $1 (nothing appended).
window_named() {
    local id name
    for _ in $(seq 100); do
        for id in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
            name=$(xprop -id "$id" _NET_WM_NAME 2>/dev/null |
                sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
            [[ "$name" == "$1" ]] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
gone() { # the window with title $1 is no longer managed (hidden)
    for _ in $(seq 50); do
        xprop -root _NET_CLIENT_LIST | grep -qw "$1" || return 0
        sleep 0.1
    done
    return 1
}

# Sets X Y W H (client area, absolute) and L R T B (the frame's extents) of a window.
geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    W=$(sed -n 's/.*Width: *//p' <<<"$info")
    H=$(sed -n 's/.*Height: *//p' <<<"$info")
    read -r L R T B < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
}
has_icon() {
    local icon
    icon=$(xprop -id "$1" _NET_WM_ICON)
    [[ "$icon" == *"Icon (16 x 16)"* ]]
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# The centre of a main-window control designed at x, y, w, h, in the window's coordinates.
control() { echo "$(round "$(calc "($1 + $3 / 2) * $s")") $(round "$(calc "$menu + ($2 + $4 / 2) * $s")")"; }
type_into() { # control's x y w h, text
    # shellcheck disable=SC2046
    click "$main" $(control "$1" "$2" "$3" "$4")
    xdotool key ctrl+a type "$5"
}

count_colour() { # image x y width height colour fuzz: pixels of the area near the colour
    convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz "$7" -fill white +opaque "$6" \
        -fill black -opaque "$6" -colorspace Gray -format "%[fx:round(w*h*(1-mean))]" info:
}

# A dialog titled $1 is open with the icon, centred over the main window; the keys $2
# close it.
expect_dialog() {
    local dialog mx my
    dialog=$(window_named "$1") || fail "no dialog titled exactly '$1'"
    sleep 0.3
    has_icon "$dialog" || fail "the dialog '$1' has no icon"
    geometry "$main"
    mx=$((X - L + (L + W + R) / 2)) my=$((Y - T + (T + H + B) / 2))
    geometry "$dialog"
    # Within a few pixels: a fixed-size dialog may get thinner borders than the window.
    near $((X - L + (L + W + R) / 2)) "$mx" 4 && near $((Y - T + (T + H + B) / 2)) "$my" 4 ||
        fail "the dialog '$1' is centred at $((X - L + (L + W + R) / 2)), $((Y - T + (T + H + B) / 2)), not over the main window at $mx, $my"
    # shellcheck disable=SC2086
    xdotool key $2
    gone "$dialog" || fail "the dialog '$1' did not close"
}

caption="Biology simulation: Predator–prey model"

run_on_screen() { # name width height
    screen=$1
    local sw=$2 sh=$3 main graph help frame_w
    start_display "$sw" "$sh"
    cd "$work/home" # a folder without help files: the installed ones must be found
    QT_QPA_PLATFORM=xcb "$work/prefix/bin/fauvelin" >"$work/app.log" 2>&1 &
    app_pid=$!

    main=$(window_named "$caption") || fail "no main window titled exactly '$caption'"
    sleep 0.5
    has_icon "$main" || fail "the main window has no icon"
    geometry "$main"
    # The whole frame, and so every control, lies on the screen.
    ((X - L >= 0 && Y - T >= 0 && X + W + R <= sw && Y + H + B <= sh)) ||
        fail "the main window ($W x $H at $X, $Y) reaches off the screen"
    s=$(calc "$W / 1475")
    menu=$((H - $(round "$(calc "750 * $s")"))) # the client area lies below the menu bar
    echo "$screen screen, $sw x $sh: design scale $s, main window $W x $H"
    if ((W != 1180)); then
        # Shrunk, but never more than needed: the frame takes the screen's width.
        frame_w=$((W + L + R))
        near "$frame_w" "$sw" 8 || fail "the main window is narrower than needed: $frame_w of $sw"
    fi
    ((X - L == 0)) && near $((Y - T)) "$(round "$(calc "5 * $s")")" 1 ||
        fail "the main window's frame is at $((X - L)), $((Y - T))"
    import -window root "$work/$screen-main.png"

    # Graph: the plot at the graph window's designed place.
    # shellcheck disable=SC2046
    click "$main" $(control 1280 709 78 31)
    for _ in $(seq 50); do
        graph=""
        for id in $(xprop -root _NET_CLIENT_LIST | sed 's/^[^#]*#//; s/,/ /g'); do
            [[ $((id)) != $((main)) ]] &&
                xprop -id "$id" _NET_WM_NAME | grep -qF "= \"$caption\"" && graph=$id
        done
        [[ -n "$graph" ]] && break
        sleep 0.1
    done
    [[ -n "$graph" ]] || fail "Graph showed no window titled exactly '$caption'"
    sleep 0.5
    has_icon "$graph" || fail "the graph window has no icon"
    geometry "$graph"
    near $((X - L)) "$(round "$(calc "131 * $s")")" 1 && near $((Y - T)) "$(round "$(calc "20 * $s")")" 1 ||
        fail "the graph window's frame is at $((X - L)), $((Y - T)), not at its designed place"
    # The plot's place and size (imGraph, designed at 10, 96, 1140 x 600).
    local gw=$W gh=$H px py pw ph room_w room_h
    px=$(round "$(calc "10 * $s")") py=$(round "$(calc "96 * $s")")
    pw=$(calc "int(1140 * $s + 0.999)") ph=$(calc "int(600 * $s + 0.999)")
    import -window "$graph" "$work/$screen-graph.png"
    import -window root "$work/$screen-graph-on-screen.png"
    # The plot: a black frame, blue and red curves.
    (($(count_colour "$work/$screen-graph.png" "$px" "$py" "$pw" 1 "#000000" 15%) > pw * 95 / 100)) ||
        fail "no black frame on the plot"
    (($(count_colour "$work/$screen-graph.png" "$px" "$py" "$pw" "$ph" "#0000FF" 35%) > 300)) ||
        fail "no blue prey curve"
    (($(count_colour "$work/$screen-graph.png" "$px" "$py" "$pw" "$ph" "#FF0000" 35%) > 300)) ||
        fail "no red predator curve"

    # Maximised (a double click on the title bar), the plot is drawn larger, in proportion.
    xdotool mousemove $((X + W / 2)) $((Y - T / 2)) click --repeat 2 --delay 100 1
    sleep 1.5
    geometry "$graph"
    ((W > gw + 50)) || fail "the graph window did not maximise"
    # The room the plot has grows by what the window grew; the plot fills it one way.
    local laid_w laid_h
    laid_w=$(($(round "$(calc "1150 * $s")") - px)) laid_h=$(($(round "$(calc "696 * $s")") - py))
    room_w=$((laid_w + W - gw)) room_h=$((laid_h + H - gh))
    import -window "$graph" "$work/$screen-graph-maximised.png"
    (($(count_colour "$work/$screen-graph-maximised.png" "$px" "$py" "$room_w" 1 "#000000" 15%) > room_w * 95 / 100 ||
        $(count_colour "$work/$screen-graph-maximised.png" "$px" "$py" 1 "$room_h" "#000000" 15%) > room_h * 95 / 100)) ||
        fail "the maximised plot does not fill the window's room of $room_w x $room_h"
    local growth
    growth=$(calc "($room_w * $laid_h < $room_h * $laid_w) ? $room_w / $laid_w : $room_h / $laid_h")
    pw=$(calc "int(1140 * $s * $growth + 0.999)") ph=$(calc "int(600 * $s * $growth + 0.999)")
    # Drawn, not stretched: a frame line one pixel thick along the whole, larger plot.
    (($(count_colour "$work/$screen-graph-maximised.png" "$px" "$py" "$pw" 1 "#000000" 15%) > pw * 95 / 100)) ||
        fail "the maximised plot's frame does not span $pw pixels"
    (($(count_colour "$work/$screen-graph-maximised.png" $((px + 100)) $((py + 1)) $((pw - 200)) 1 "#FFFFFF" 5%) > (pw - 200) * 95 / 100)) ||
        fail "the maximised plot's frame line is blurred"
    (($(count_colour "$work/$screen-graph-maximised.png" "$px" $((py + ph - 2)) "$pw" 2 "#000000" 15%) > pw * 95 / 100)) ||
        fail "the maximised plot is not $ph pixels high"
    # Close keeps its place at the bottom right corner.
    click "$graph" $((W - $(round "$(calc "(1162 - 1103) * $s")"))) $((H - $(round "$(calc "(752 - 727.5) * $s")")))
    gone "$graph" || fail "Close did not hide the maximised graph window"

    # The dialogs, one after another over the main window.
    type_into 1280 104 104 28 "0.5"
    type_into 1280 343 104 28 "0"
    # shellcheck disable=SC2046
    click "$main" $(control 1386 709 78 31)
    expect_dialog "Single species model" Return
    expect_dialog "Graphics problem" Return
    click "$main" 10 $((menu / 2))
    xdotool key Right Down Down Return # Settings > Simulation time interval ..., the third item (the first is active as the menu opens)
    expect_dialog "Simulation time interval" Escape
    click "$main" 10 $((menu / 2))
    xdotool key Right Down Down Return
    expect_dialog "Simulation time interval" "ctrl+a f a s t Return"
    expect_dialog "Fauvelin" Return # the error report of the answer, which is no number
    click "$main" 10 $((menu / 2))
    xdotool key Right Right Right Up Return # Help (after File, Settings and View) > About, the last item
    expect_dialog 'About \"Fauvelin\"' Return

    # Start: sprites appear inside the field.
    click "$main" 10 $((menu / 2))
    xdotool key Down Down Return # File > Sample
    sleep 0.3
    # shellcheck disable=SC2046
    click "$main" $(control 1386 709 78 31)
    sleep 2.5
    import -window root "$work/$screen-run.png"
    geometry "$main"
    (($(count_colour "$work/$screen-run.png" $((X + $(round "$(calc "17 * $s")"))) $((Y + menu + $(round "$(calc "67 * $s")"))) \
        $(round "$(calc "1248 * $s")") $(round "$(calc "672 * $s")") "#7A7A7A" 8%) > 200)) ||
        fail "no rabbits on the field"

    # Help > Biology help, from a folder without the file, at the help window's place.
    click "$main" 10 $((menu / 2))
    xdotool key Right Right Right Return # the first item of Help (after File, Settings and View), active as it opens
    help=$(window_named "Predator–prey model") || fail "Biology help showed no window"
    grep -q "Cannot open" "$work/app.log" && fail "help file not found"
    sleep 0.3
    has_icon "$help" || fail "the help window has no icon"
    geometry "$help"
    near $((X - L)) "$(round "$(calc "263 * $s")")" 1 && near $((Y - T)) "$(round "$(calc "152 * $s")")" 1 ||
        fail "the help window's frame is at $((X - L)), $((Y - T)), not at its designed place"
    import -window root "$work/$screen-help.png"
    # shellcheck disable=SC2046
    click "$help" $(round "$(calc "935 * $s")") $(round "$(calc "559.5 * $s")")
    gone "$help" || fail "Close did not hide the help window"

    # File > Exit, the last item, ends the program with status 0, a run still going.
    click "$main" 10 $((menu / 2))
    xdotool key Up Return
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end the program"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    ((status == 0)) || fail "the program ended with status $status"
    if [[ -n "${FAUVELIN_E2E_SHOTS:-}" ]]; then
        mkdir -p "$FAUVELIN_E2E_SHOTS"
        cp "$work/$screen"-*.png "$FAUVELIN_E2E_SHOTS"/
    fi
    stop_display
}

# A lesson named on the command line opens; Ctrl+Shift+S proposes the home folder (not the
# examples) and writes the same lesson there.
save_a_lesson() {
    screen=lesson
    start_display 1920 1080
    cd "$work/home"
    local lesson="$work/prefix/share/fauvelin/lessons/logistic-prey-above-threshold.fvl"
    local saved="$work/home/logistic-prey-above-threshold.fvl"
    QT_QPA_PLATFORM=xcb "$work/prefix/bin/fauvelin" "$lesson" >"$work/app.log" 2>&1 &
    app_pid=$!
    # The caption names the open lesson after the program's own.
    main=$(window_named "$caption - ${lesson##*/}") || fail "the main window did not appear with a lesson"
    sleep 0.5
    click "$main" 500 300
    xdotool key ctrl+shift+s
    window_named "Save lesson" >/dev/null || fail "Ctrl+Shift+S showed no save dialog"
    sleep 0.5
    xdotool key Return
    for _ in $(seq 50); do
        [[ -s "$saved" ]] && break
        sleep 0.1
    done
    cmp "$lesson" "$saved" || fail "the saved lesson differs from the one opened"
    grep -q "recent=$saved" "$XDG_CONFIG_HOME/fauvelin/fauvelin.conf" || fail "no recent lesson kept"
    click "$main" 10 10
    xdotool key Up Return
    for _ in $(seq 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end the program with a lesson"
    wait "$app_pid" || fail "the program with a lesson ended with status $?"
    app_pid=""
    stop_display
}

run_on_screen desktop 1920 1080
run_on_screen projector 1024 768
run_on_screen netbook 1024 600
save_a_lesson
echo "end-to-end run passed"
