#!/usr/bin/env bash
# Drives the real program on the virtual display that xvfb-run gives it, the
# way a user would: mouse and keys through xdotool, screenshots read as pixels.
#
#   e2e.sh SCENARIO QUILLMOOR PPM_PROBE PANEL_LAYOUT WORKDIR
#
# SCENARIO: startup, run, track, values. Every scenario ends with Escape and
# checks the exit code; standard output is read after the exit, since the
# program does not flush it.
set -uo pipefail

scenario=$1
program=$2
probe=$3
layout=$4
work=$5
mkdir -p "$work"
rm -f "$work"/*.ppm "$work"/stdout.txt "$work"/stderr.txt

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
note() { echo "-- $*"; }

# Centre of a panel control, from the same layout code the program runs.
declare -A controlX controlY
while IFS=$'\t' read -r label x y; do
    controlX[$label]=$x
    controlY[$label]=$y
done < <("$layout")
[ -n "${controlX[Run!]:-}" ] || { echo "FAIL: no panel layout" >&2; exit 1; }

shot=0
screenshot() {  # screenshot NAME: the whole screen as an 8-bit PPM
    import -window root -depth 8 "$work/$1.ppm"
}
count() {  # count NAME X0 Y0 X1 Y1 CLASS
    "$probe" count "$work/$1.ppm" "$2" "$3" "$4" "$5" "$6"
}
differ() {  # differ NAME1 NAME2 X0 Y0 X1 Y1
    "$probe" diff "$work/$1.ppm" "$work/$2.ppm" "$3" "$4" "$5" "$6"
}
expect_at_least() {  # expect_at_least WHAT MIN VALUE
    if [ "$3" -lt "$2" ]; then fail "$1: $3, expected at least $2"; else note "$1: $3"; fi
}
expect_at_most() {  # expect_at_most WHAT MAX VALUE
    if [ "$3" -gt "$2" ]; then fail "$1: $3, expected at most $2"; else note "$1: $3"; fi
}

click() {  # click X Y [BUTTON]
    xdotool mousemove --sync "$1" "$2" click "${3:-1}"
    sleep 0.3
}
# A press held over a few frames, as the button must be seen down by an update.
press() {  # press X Y
    xdotool mousemove --sync "$1" "$2" mousedown 1
    sleep 0.5
    xdotool mouseup 1
    sleep 0.3
}
click_control() { click "${controlX[$1]}" "${controlY[$1]}"; }
press_control() { press "${controlX[$1]}" "${controlY[$1]}"; }
# Replaces a field's text: click into it, erase, type, Return.
type_into() {  # type_into LABEL TEXT
    click_control "$1"
    xdotool key --delay 20 End
    for _ in $(seq 1 12); do xdotool key --delay 20 BackSpace; done
    [ -z "$2" ] || xdotool type --delay 40 "$2"
    xdotool key Return
    sleep 0.3
}

# Waits until the screen shows green track pixels: the first frames are drawn.
wait_for_frames() {
    for _ in $(seq 1 100); do
        screenshot wait
        if [ "$(count wait 0 0 1024 768 green)" -gt 50 ]; then return 0; fi
        sleep 0.2
    done
    fail "no frame with a track within 20 s"
    return 1
}

"$program" > "$work/stdout.txt" 2> "$work/stderr.txt" &
pid=$!
window=$(timeout 30 xdotool search --sync --pid "$pid" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    fail "no window of the program"
    kill "$pid" 2>/dev/null
    wait "$pid"
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
note "window $window at ($X, $Y), ${WIDTH}x${HEIGHT}"
[ "$X" = 0 ] && [ "$Y" = 0 ] || fail "window at ($X, $Y), expected (0, 0)"
[ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "window ${WIDTH}x${HEIGHT}, expected 1024x768"
xdotool mousemove --sync 512 700
xdotool windowfocus --sync "$window" 2>/dev/null || true
wait_for_frames

# The scene, apart from the status text and the panel.
scene="0 150 690 768"

case "$scenario" in
startup)
    screenshot start
    # Four status lines, white, baselines at 50, 90, 110 and 130 from x = 50.
    for baseline in 50 90 110 130; do
        expect_at_least "white text on the line at y $baseline" 20 \
            "$(count start 50 $((baseline - 11)) 400 $((baseline + 3)) white)"
    done
    expect_at_most "white between the first and second lines" 0 "$(count start 50 56 400 77 white)"
    expect_at_most "white left of x 50" 0 "$(count start 0 35 49 135 white)"
    # Green borders of the default track, spread over its whole extent.
    expect_at_least "green in the left half of the track" 100 "$(count start 100 80 512 730 green)"
    expect_at_least "green in the right half of the track" 100 "$(count start 512 80 700 730 green)"
    # Red cars on the start, at world (27.5, 0): right of the centre.
    expect_at_least "red at the start line" 10 "$(count start 560 365 600 400 red)"
    expect_at_most "red away from the start" 0 "$(count start 0 150 540 768 red)"
    # The panel: its top-left corner at (700, 320), 200 wide.
    expect_at_least "panel at its corner" 90 "$(count start 700 320 710 330 nonblack)"
    expect_at_most "panel left of x 700" 0 "$(count start 696 320 700 500 nonblack)"
    expect_at_most "panel above y 320" 0 "$(count start 700 310 900 320 nonblack)"
    expect_at_most "panel right of x 900" 0 "$(count start 905 320 1024 560 nonblack)"
    ;;
run)
    screenshot before
    click_control "Run!"
    sleep 4
    screenshot during1
    sleep 1.5
    screenshot during2
    expect_at_least "scene pixels changed by the run" 20 "$(differ before during2 $scene)"
    expect_at_least "scene pixels changed between two running moments" 20 "$(differ during1 during2 $scene)"
    expect_at_least "status text changed while running" 1 "$(differ during1 during2 50 120 400 135)"
    ;;
track)
    click_control "Run!"
    sleep 1
    click_control "Draw track"
    sleep 0.5
    screenshot sketching
    expect_at_most "green while sketching" 0 "$(count sketching 0 0 1024 768 green)"
    # Four corners of a rectangle, clockwise on the screen.
    click 200 200
    click 500 200
    click 500 600
    click 200 600
    screenshot sketched
    expect_at_least "white sketch lines" 300 "$(count sketched 150 150 550 650 white)"
    click_control "Draw track"
    sleep 1
    screenshot converted
    sleep 1.5
    screenshot later
    # The new first border: a square 150 world units wide around the origin,
    # at x 512 -/+ 172 pixels; the default track's far left is gone. The cars
    # stand on the new start, near the square's top-left corner.
    expect_at_least "green on the new left border" 50 "$(count converted 335 200 345 560 green)"
    expect_at_least "green on the new right border" 50 "$(count converted 680 200 690 560 green)"
    expect_at_most "green where the default track was" 0 "$(count converted 90 330 130 430 green)"
    expect_at_least "red cars on the new start" 5 "$(count converted 330 175 360 200 red)"
    expect_at_most "red cars elsewhere" 0 "$(count converted 0 250 1024 768 red)"
    expect_at_most "status text changes once stopped" 0 "$(differ converted later 50 100 400 135)"
    expect_at_most "scene changes once stopped" 0 "$(differ converted later $scene)"
    ;;
values)
    click_control "Run!"
    sleep 1
    type_into "Drift strength" "abc"
    press_control "Set values"
    sleep 0.5
    screenshot refused1
    sleep 1.5
    screenshot refused2
    kill -0 "$pid" 2>/dev/null || fail "the program ended after a bad value"
    expect_at_least "status text still changing after the refused press" 1 \
        "$(differ refused1 refused2 50 100 400 135)"
    grep -q 'Drift strength.*"abc"' "$work/stderr.txt" || fail "no message naming \"Drift strength\" and \"abc\""
    type_into "Drift strength" "7"
    press_control "Set values"
    sleep 0.5
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac

xdotool key --window "$window" Escape 2>/dev/null || xdotool key Escape
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then
    fail "still running 10 s after Escape"
    kill "$pid"
fi
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "exit code $status after Escape"

head -c 4 "$work/stdout.txt" | grep -qx test || fail "standard output does not begin with \"test\""
case "$scenario" in
run)
    grep -q "Rebirthing done. Current generation: 1$" "$work/stdout.txt" ||
        fail "no \"Rebirthing done. Current generation: 1\" on standard output"
    ;;
values)
    # The restart stops the run, so the two drift lines end the output.
    [ "$(tail -c 4 "$work/stdout.txt")" = $'7\n7' ] || fail "standard output does not end with the drift strength 7 twice"
    [ "$(grep -c 'Set values refused' "$work/stderr.txt")" = 1 ] || fail "expected one refusal message"
    ;;
esac

echo "--- stdout"; cat "$work/stdout.txt"; echo
echo "--- stderr"; cat "$work/stderr.txt"
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed in scenario $scenario" >&2
    exit 1
fi
echo "scenario $scenario passed"
