# Shared by the tests that start the built program on a real X server (sourced, not run): counting failures,
# waiting, the X server, and finding the program's windows. The sourcing script sets $work (its temporary folder)
# and failures=0 first.

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Waits up to $1 seconds for the command to succeed.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  while ! "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# Starts Xvfb on a display it picks itself and points DISPLAY at it; its process id in xvfb_pid.
start_xvfb() {
  exec 5>"$work/display"
  Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_for 10 test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  wait_for 10 xdpyinfo >/dev/null || { echo "the X server does not answer"; exit 1; }
}

# The program's visible windows: the main window has no owner, its dialogs are transient for it.
visible_windows() { xdotool search --onlyvisible --class 'Velnor Host Manager' 2>/dev/null; }
main_window() {
  local w
  for w in $(visible_windows); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' || { echo "$w"; return 0; }
  done
  return 1
}
dialogs() {
  local w
  for w in $(visible_windows); do
    xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' && echo "$w"
  done
}
dialog_count() { dialogs | wc -l; }
has_dialog() { [ "$(dialog_count)" -ge 1 ]; }
no_dialog() { [ "$(dialog_count)" -eq 0 ]; }
