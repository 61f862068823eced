#!/usr/bin/env bash
# The built program on a real X server (Xvfb and openbox), worked through the keyboard and the clipboard as a person
# works it, against a hosts file that "Comspec" names: a domain typed or pasted with a blank, "#", a tab or a line
# break is refused by the add dialog and never reaches the file; rows of such domains stored before (a database
# edited by hand) are left out of the file, told once, and never keep a new entry out. After each step the file is
# read as a resolver reads it (each line without its comment, split on blanks: the words after the address are the
# names it maps), and no name that the user did not enter as a name of its own may resolve.
#
#   hosts_domain_desktop_test.sh PROGRAM SHOTS_FOLDER
set -uo pipefail

program=$1

source "$(dirname "$0")/../support/x_test_session.sh"
begin_session "$2"

command -v xclip >/dev/null || { echo "xclip is missing (scripts/setup.sh installs it)"; exit 1; }

start_xvfb
start_openbox
use_own_folders

shot() {
  step=$((step + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")" 2>/dev/null || fail "no screenshot for $1"
}

# The names that a resolver finds in the hosts file, sorted, on one line.
resolved() { sed 's/#.*//' "$hosts" 2>/dev/null | awk '{ for (i = 2; i <= NF; i++) print $i }' | sort -u | tr '\n' ' '; }
# The names the user entered as names of their own so far; nothing else may resolve.
entered="localhost"
names_are_entered() {
  local expected
  expected=$(printf '%s\n' $entered | sort -u | tr '\n' ' ')
  [ "$(resolved)" = "$expected" ] || fail "$1: the file resolves '$(resolved)', not '$expected'"
}
table_count() { sqlite3 "$database" 'SELECT count(*) FROM vnHost_Manager' 2>/dev/null; }
# The program's windows besides the main window: the add dialog, and a message over it.
windows_at_least() { [ "$(dialog_count)" -ge "$1" ]; }

start_program() {
  "$program" >>"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for 15 main_window || { fail "no main window"; cat "$work/program.log"; exit 1; }
  sleep 1.5
}

# Insert, the address, Tab: the add dialog waits with the keyboard in its domain field.
open_add_dialog() {
  xdotool key Insert
  wait_for 5 has_dialog || { fail "Insert opened no add dialog"; return 1; }
  sleep 0.3
  xdotool type --delay 60 "$1"
  xdotool key Tab
}

# A valid entry, typed and saved with Enter.
add_valid() {
  local address=$1 domain=$2
  open_add_dialog "$address" || return
  xdotool type --delay 40 "$domain"
  xdotool key Return
  wait_for 5 no_dialog || fail "$domain was not saved"
  wait_for 5 grep -qxF "$(printf '%s             %s' "$address" "$domain")" "$hosts" || fail "the file lacks $domain"
  entered="$entered $domain"
}

# After Enter in the domain field: the dialog must stay with a message over it; the message and the dialog are
# closed with the keyboard.
expect_refusal() {
  local what=$1
  wait_for 5 windows_at_least 2 || { fail "$what was not refused with a message"; shot "not-refused"; xdotool key Escape; wait_for 5 no_dialog; return; }
  shot "refused-$what"
  xdotool key Return
  wait_for 5 sh -c "[ \$(xdotool search --onlyvisible --class 'Velnor Host Manager' | wc -l) -eq 2 ]" ||
    fail "$what: the message did not close, or the dialog closed with it"
  xdotool key Escape
  wait_for 5 no_dialog || fail "$what: the add dialog did not close"
}

start_program
shot start
add_valid 10.0.0.1 ok.example
names_are_entered "a valid entry"
rows=$(table_count)

# ---- Typed domains: a blank and "#", a "#" alone ----
for domain in 'a.example bank.example #x' 'a.example#bank.example'; do
  open_add_dialog 10.9.9.9 || continue
  xdotool type --delay 40 "$domain"
  xdotool key Return
  expect_refusal "typed-$(echo "$domain" | tr -c 'a-z' '-')"
  names_are_entered "typed '$domain'"
done

# ---- Pasted domains: a tab, a line break followed by a line of its own ----
for domain in $'a.example\tbank.example' $'z.example\n10.9.9.9 bank.example'; do
  printf '%s' "$domain" | xclip -selection clipboard
  open_add_dialog 10.9.9.9 || continue
  xdotool key ctrl+v
  sleep 0.3
  shot "pasted"
  xdotool key Return
  expect_refusal "pasted"
  names_are_entered "pasted '$domain'"
done
[ "$(table_count)" = "$rows" ] || fail "a refused domain was stored: $(table_count) rows"

# ---- Typed with a line break inside: the field keeps one line; Enter must not give the rest a line of its own ----
open_add_dialog 10.0.0.2 && {
  xdotool type --delay 60 $'y.example\n10.9.9.9 bank.example'
  sleep 0.5
  shot typed-line-break
  # xdotool types the line break as a key of its own: Enter saves what stands before it, any other key leaves the
  # text on one line, which Enter then offers.
  if has_dialog; then
    xdotool key Return
    sleep 0.5
    if windows_at_least 2; then
      expect_refusal typed-line-break
    fi
  fi
  wait_for 5 no_dialog || { fail "the add dialog stays open"; xdotool key Escape; }
  sleep 0.5
  # What was saved, if anything, may hold only the name typed before the line break (a blank typed into the list
  # afterwards may have switched it off).
  resolved | grep -qw y.example && entered="$entered y.example"
  names_are_entered "typed with a line break"
}
# ---- Rows stored before with such domains ----
kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
program_pid=""
sqlite3 "$database" "INSERT INTO vnHost_Manager VALUES (1001, '10.9.9.9', 'http://a.example bank.example #x', '1'),
  (1002, '10.9.9.9', 'z.example' || char(10) || '10.9.9.9 bank.example', '1');" || fail "the rows were not stored"
rows=$(table_count)
start_program
names_are_entered "the start writes nothing"
# The first rewrite leaves the two rows out and tells them once.
open_add_dialog 10.0.0.3 && {
  xdotool type --delay 40 new.example
  xdotool key Return
  wait_for 5 windows_at_least 1 || fail "the left-out rows were not told"
  sleep 0.3
  shot left-out-told
  xdotool key Return
  wait_for 5 no_dialog || fail "the message about the left-out rows did not close"
  entered="$entered new.example"
}
names_are_entered "a new entry after the old rows"
grep -qxF "10.0.0.3             new.example" "$hosts" || fail "the new entry is not in the file"
# The next rewrite tells nothing: the same rows are left out.
add_valid 10.0.0.4 next.example
sleep 1
no_dialog || { fail "the left-out rows were told again"; shot told-again; xdotool key Return; }
names_are_entered "another new entry"
[ "$(table_count)" = $((rows + 2)) ] || fail "rows were deleted or lost: $(table_count), expected $((rows + 2))"
shot done

grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/program.log" && fail "the sanitizers reported a fault"

if [ $failures -gt 0 ]; then
  echo "$failures step(s) failed; screenshots in $shots"
  echo "--- hosts file"; cat "$hosts"
  echo "--- program output"; cat "$work/program.log"
  exit 1
fi
echo "all steps passed; screenshots in $shots"
