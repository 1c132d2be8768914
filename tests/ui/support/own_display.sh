# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the program on a display of their own: a
# work folder and the processes started there, ended and removed at exit;
# waiting for a state; the X server and the window manager; map files. The
# sourcing script defines fail (what it prints when a step fails) and may
# define before_ending and after_ending, run before and after its processes
# are ended.

# Fails unless every tool is there.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./test installs it)"; exit 1; }
    done
}

# $work: a new folder named after $1. At exit the processes whose ids are in
# pids end, the last started first, and the folder goes.
begin_run() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX")
    pids=()
    trap end_run EXIT
}
end_run() {
    local i
    if declare -F before_ending >/dev/null; then before_ending; fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    if declare -F after_ending >/dev/null; then after_ending; fi
    rm -rf "$work"
}

# Polls a check every tenth of a second, `attempts` times: thirty seconds
# unless told, a bound for a machine whose every core is busy; a check that
# holds returns at once.
eventually() {
    local attempt
    for attempt in $(seq "${attempts:-300}"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A runtime folder and a home of the run's own, as a desktop session has.
use_own_home() {
    export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir "$HOME"
}

# An X server on a display it picks free itself and names, so that no guess
# meets another run's server; DISPLAY is exported once the server answers.
# $1: the screen's size, 1024x768 when not given.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    display_named() { grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; }
    eventually display_named || fail "Xvfb gave no display: $(cat "$work/xvfb.log")"
    export DISPLAY=:$(head -n 1 "$work/display")
    server_answers() { xprop -root >/dev/null 2>&1; }
    eventually server_answers || fail "the X server on $DISPLAY does not answer"
}

# Starts the window manager $1 (openbox or metacity) and waits until it
# shows: its check window named on the root window and naming itself. One
# that ends first, unable to reach the server on a loaded machine, is
# started again.
start_window_manager() {
    local start wm_pid
    wm_running() {
        local check
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
        [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
    }
    wm_ended() { ! kill -0 "$wm_pid" 2>/dev/null; }
    wm_settled() { wm_running || wm_ended; }
    for start in 1 2 3; do
        case $1 in
        openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
        *) "$1" >"$work/wm.log" 2>&1 & ;;
        esac
        wm_pid=$!
        pids+=("$wm_pid")
        # A machine loaded by a whole test run can take long to start it: a minute.
        attempts=600 eventually wm_settled
        wm_running && return 0
        wm_ended || break
    done
    fail "$1 did not start on $DISPLAY (Xvfb $(kill -0 "${pids[0]}" 2>/dev/null && echo runs || echo ended)): $(tail -n 5 "$work/wm.log")"
}

# write_map FILE NAME THEATER WIDTH HEIGHT: a map in the usual layout.
write_map() {
    printf '[Basic]\r\nFormat=2\r\nName=%s\r\n\r\n[Map]\r\nTheater=%s\r\nX=1\r\nY=1\r\nWidth=%s\r\nHeight=%s\r\n' \
        "$2" "$3" "$4" "$5" >"$1"
}
