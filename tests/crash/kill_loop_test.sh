#!/usr/bin/env bash
# Kills the program with SIGKILL at random moments while it rewrites the hosts file after a Space and while it
# writes a scheduled backup, with many entries in the hosts table, and starts it again each time. After each start
# nothing of an earlier run may be left behind (no temporary archive beside the backups, no folder of database
# copies in the temporary folder, no temporary file beside the hosts file), the list and the hosts file must agree,
# and no run may end by itself (an abort, a crash).
#
#   kill_loop_test.sh PROGRAM [ROUNDS] [ENTRIES] [SECONDS]
#
# ROUNDS (12) rounds or SECONDS (240) seconds, whichever ends first, at ENTRIES (200,000) entries. Prints the
# figures; fails when any is above 0. Core files of an aborted run are kept in the work folder when KEEP_WORK=1.
set -uo pipefail

program=$1
rounds=${2:-12}
entries=${3:-200000}
limit=${4:-240}

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# A core file of the program lands in its working folder (with the kernel's usual "core" pattern).
cd "$work" || exit 1
xvfb_pid=""
program_pid=""
failures=0
strays=0
out_of_step=0
ended_by_itself=0

finish() {
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "${KEEP_WORK:-0}" = 1 ]; then echo "work folder kept: $work"; else rm -rf "$work"; fi
}
trap finish EXIT

source "$here/../support/x_test_session.sh"
start_xvfb

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/run" Comspec="$work/system/cmd.exe" TMPDIR="$work/tmp"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$TMPDIR" "$work/system/drivers/etc"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0:abort_on_error=1:disable_coredump=0"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../sanitize/desktop_leaks.txt"
ulimit -c unlimited 2>/dev/null
etc="$work/system/drivers/etc"
hosts="$etc/hosts"
database="$XDG_DATA_HOME/Velnor/Database/Velnor Host Manager.wdb"
backups="$work/backups"
mkdir -p "$backups"

has_window() { [ -n "$(main_window)" ]; }
sql() { sqlite3 -cmd '.timeout 5000' "$database" "$@"; }
setting() { sql "DELETE FROM vnConfiguration WHERE _Key = '$1'; INSERT INTO vnConfiguration VALUES ('$1', '$2');"; }
local_now() { date -d "$(date '+%F %T') UTC" +%s; }

# What an earlier run may have left behind: libzip's temporary archives and the folders of database copies of a
# backup, and the temporary files of the hosts writer beside the hosts file.
backup_leftovers() {
  find "$backups" -maxdepth 1 -name '*.zip.??????' 2>/dev/null
  find "$TMPDIR" -mindepth 1 -maxdepth 1 -type d 2>/dev/null
}
hosts_leftovers() { find "$etc" -maxdepth 1 -name '.hosts.*' 2>/dev/null; }
stray_files() {
  backup_leftovers
  hosts_leftovers
}
# The entries in use in the table and the active lines of the hosts file agree in number.
active_rows() { sql "SELECT count(*) FROM vnHost_Manager WHERE _Is_Use = 1;"; }
active_lines() { grep -cE '^[0-9.]+ +h[0-9]+\.example$' "$hosts" 2>/dev/null || echo 0; }
in_step() { [ "$(active_rows)" = "$(active_lines)" ]; }

start_program() {
  "$program" >>"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for 60 has_window || { fail "no main window"; tail -20 "$work/program.log"; return 1; }
  # The rows are painted and the list has the keyboard.
  sleep 1.5
}
# The program ended by itself: its exit status, and its core when it left one.
check_alive() {
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    local status=$?
    ended_by_itself=$((ended_by_itself + 1))
    fail "the program ended by itself with status $status (round $1)"
    tail -30 "$work/program.log"
    program_pid=""
    return 1
  fi
}
kill_program() {
  kill -9 "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
}

# ---- The table: made by a first start, then filled ----
start_program || exit 1
sleep 1
kill_program
sql "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $entries)
     INSERT INTO vnHost_Manager SELECT 1000000000 + i, '10.' || (i / 65536) || '.' || (i / 256 % 256) || '.' || (i % 256),
       'h' || i || '.example', i % 2 FROM n;"
setting _Backup_Folder "$backups"
setting _Backup_File_Style bfs_One_Zip_File_Without_Password
setting _Auto_Backup_Target abt_This_Program
setting _Is_Auto_Backup_Data 1
setting _Auto_Backup_Time_Type pet_Fixed_Time
# The first rewrite writes the whole section.
start_program || exit 1
sleep 2
xdotool key Home space
wait_for 60 in_step || fail "the first rewrite did not bring the file in step"
kill_program

# ---- The rounds ----
started=$SECONDS
round=0
while [ $round -lt "$rounds" ] && [ $((SECONDS - started)) -lt "$limit" ]; do
  round=$((round + 1))
  kind=rewrite
  [ $((round % 2)) -eq 0 ] && kind=backup
  # The schedule is checked at whole ten seconds: the next one at least six seconds away, after the start.
  [ $kind = backup ] && setting _Auto_Backup_UnixTime $((($(local_now) + 15) / 10 * 10))
  start_program || break
  # The start removes what the killed run left and brings the file in step.
  wait_for 20 in_step || { out_of_step=$((out_of_step + 1)); fail "round $round: list and file out of step after the start ($(active_rows) rows in use, $(active_lines) lines)"; }
  left=$(stray_files)
  if [ -n "$left" ]; then
    strays=$((strays + $(echo "$left" | wc -l)))
    fail "round $round: left from the run before: $left"
  fi
  check_alive $round || continue
  delay=$(awk -v seed=$RANDOM 'BEGIN { srand(seed); printf "%.3f", rand() * 0.6 }')
  if [ $kind = rewrite ]; then
    xdotool key Home space
    sleep "$delay"
  else
    # The kill comes while the backup writes: once its copy or its archive has begun.
    wait_for 20 sh -c "ls -a '$backups' | grep -q 'zip\\.' || ls '$TMPDIR' | grep -q ." || true
    sleep "$delay"
  fi
  check_alive $round || continue
  kill_program
  echo "round $round: $kind, killed $delay s in"
done

# ---- The last start: nothing left, list and file in step ----
start_program && {
  wait_for 60 in_step || { out_of_step=$((out_of_step + 1)); fail "after the last start: out of step"; }
  left=$(stray_files)
  [ -z "$left" ] || { strays=$((strays + $(echo "$left" | wc -l))); fail "after the last start: $left"; }
  sleep 2
  check_alive last
  kill_program
}

echo "rounds: $round; stray files after the starts: $strays (now: $(backup_leftovers | wc -l) of backups, $(hosts_leftovers | wc -l) of the hosts writer); out of step after a start: $out_of_step; ended by itself: $ended_by_itself"
cores=$(find "$work" -maxdepth 2 -name 'core*' -type f 2>/dev/null)
[ -n "$cores" ] && echo "cores: $cores"
[ $failures -eq 0 ]
