# What the real-display tests share: counting failures, waiting, and finding the program's windows through the X
# server. Sourced; the caller keeps the count in "failures".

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
