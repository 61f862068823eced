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

# Begins a test that runs the program on its own X server: an empty folder for its screenshots (the argument), its
# temporary folder in $work, no failures yet, and end_session at its exit.
begin_session() {
  shots=$1
  rm -rf "$shots"
  mkdir -p "$shots"
  work=$(mktemp -d)
  failures=0
  step=0
  xvfb_pid=""
  wm_pid=""
  program_pid=""
  trap end_session EXIT
}

# Ends what the test started ($program_pid, $wm_pid, $xvfb_pid, each when set) and removes its folder.
end_session() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}

# Starts openbox on the X server; its process id in wm_pid.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || { echo "openbox did not start"; exit 1; }
}

# Gives the program a home, XDG folders and a "Comspec" of the test's own inside $work, so that its data and its
# hosts file lie there; sets hosts and database to the hosts file and the program's database.
use_own_folders() {
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
  export XDG_RUNTIME_DIR="$work/run" Comspec="$work/system/cmd.exe"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/system/drivers/etc"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  # In the sanitizer build: the X keyboard library reads its keymap names with strndup beyond their end, which the
  # address sanitizer's own strndup reports; that check is left to the program's own code, which calls no strndup.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0"
  export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "${BASH_SOURCE[0]}")/../sanitize/desktop_leaks.txt"
  hosts="$work/system/drivers/etc/hosts"
  database="$XDG_DATA_HOME/Velnor/Database/Velnor Host Manager.wdb"
}
