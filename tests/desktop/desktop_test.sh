#!/usr/bin/env bash
# The built program on a real X server, worked only through that server as a person works it: keys go to whatever
# window has the keyboard, clicks land at the controls' places, and nothing here activates a window or focuses a
# control. Every step leaves a screenshot; each screenshot must show a whole window, not an empty body.
#
#   desktop_test.sh PROGRAM openbox|bare SHOTS_FOLDER
#
# openbox: Xvfb with the openbox window manager; bare: Xvfb without any window manager.
set -uo pipefail

program=$1
mode=$2

source "$(dirname "$0")/../support/x_test_session.sh"
begin_session "$3"

# ---- The X server, the desktop and the user's folders ----

start_xvfb
[ "$mode" = openbox ] && start_openbox
use_own_folders

# ---- What the screen shows ----

geometry() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
geometry_is() { [ "$(geometry "$1")" = "$2" ]; }
screen_geometry="X=0 Y=0 WIDTH=1280 HEIGHT=800 "
# Under a window manager the state is the desktop's; without one, the window's own place tells.
is_maximised() {
  if [ "$mode" = openbox ]; then
    xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED_VERT
  else
    geometry_is "$1" "$screen_geometry"
  fi
}

# How many colours the window's body (below its title bar) shows in the picture; a plain surface shows a few.
body_colours() {
  local file=$1 window=$2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  convert "$file" -crop "${WIDTH}x$((HEIGHT - 30))+${X}+$((Y + 30))" +repage -format %k info: 2>/dev/null
}
window_is_whole() {
  import -window root "$work/probe.png" 2>/dev/null && [ "$(body_colours "$work/probe.png" "$1")" -gt 16 ]
}

# A screenshot of the screen; the window's body must show more than a plain surface.
shot() {
  local name=$1 window=${2:-}
  step=$((step + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$shots" "$step" "$name")
  import -window root "$file" 2>/dev/null || { fail "no screenshot for $name"; return; }
  [ -n "$window" ] || return 0
  local colours
  colours=$(body_colours "$file" "$window")
  [ "${colours:-0}" -gt 16 ] || fail "$name: the window's body is blank ($colours colours) in $file"
}

# The middle of the heights, counted from the window's top, at which the column x of the window shows the colour
# (#RRGGBB); the controls are found where they are drawn, so the test does not hang on the window's layout.
middle_y_of() {
  local window=$1 x=$2 colour=$3
  import -window root "$work/find.png" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$window")"
  convert "$work/find.png" -crop "1x${HEIGHT}+$((X + x))+${Y}" +repage txt: 2>/dev/null |
    grep -i "$colour" | sed -E 's/^0,([0-9]+):.*/\1/' | awk 'NR == 1 { first = $1 } { last = $1 } END { if (NR) print int((first + last) / 2) }'
}

# A click at a place of a window, counted from its top-left corner.
click_at() {
  local window=$1 x=$2 y=$3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + x)) $((Y + y)) click 1
}

hosts_has() { grep -qxF -- "$1" "$hosts"; }
hosts_lacks() { ! grep -qF -- "$2" "$hosts" 2>/dev/null || ! grep -qxF -- "$1" "$hosts"; }
table() { sqlite3 "$database" 2>/dev/null "SELECT _IP || '|' || _Domain || '|' || _Is_Use FROM vnHost_Manager ORDER BY _Unique_ID"; }
table_is() { [ "$(table)" = "$1" ]; }
line() { printf '%s             %s' "$1" "$2"; }

start_program() {
  "$program" >>"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for 15 main_window || { fail "no main window"; cat "$work/program.log"; exit 1; }
  # The list is ready once the window has finished its set-up and shows its body; nothing here clicks or
  # activates it.
  wait_for 15 window_is_whole "$(main_window)" || fail "the main window stays an empty body"
  sleep 0.5
}

# A picture of a window, or of the band below its title bar with the logo, the menu captions, the tool bar and
# the tabs.
crop_window() {
  import -window root "$work/crop.png" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$1")"
  convert "$work/crop.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}
crop_menu_band() {
  import -window root "$work/crop.png" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$1")"
  convert "$work/crop.png" -crop "${WIDTH}x110+${X}+$((Y + 30))" +repage "$2"
}
# How many pixels of two pictures differ.
pixels_apart() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

# ---- The keyboard road: Insert, typing, Enter, Space, Delete ----

start_program
main=$(main_window)
shot start "$main"
start_geometry=$(geometry "$main")

if [ "$mode" = openbox ]; then
  # ---- The main menu by keyboard alone: F10 opens its first entry with its first action, the configuration,
  # selected, and Enter runs it ----
  xdotool key F10
  sleep 0.5
  shot menu-opened "$main"
  xdotool key Return
  wait_for 10 has_dialog || fail "F10, Enter opened no configuration"
  sleep 0.5
  shot configuration-by-keyboard "$(dialogs | head -n1)"
  xdotool key Escape
  wait_for 5 no_dialog || fail "Escape did not close the configuration"
  wait_for 5 sh -c "xdotool getactivewindow | grep -qx $main" || fail "the main window did not get the keyboard back"
fi

xdotool key Insert
wait_for 5 has_dialog || fail "Insert opened no add dialog"
sleep 0.5
[ "$(dialog_count)" -eq 1 ] || fail "Insert opened $(dialog_count) dialogs"
shot add-dialog "$(dialogs | head -n1)"
xdotool type --delay 80 192168100200
xdotool key Tab
xdotool type --delay 40 keys.example
shot typed "$(dialogs | head -n1)"
# The typed fields and the top of the main window (menu captions, tool bar, tabs) under the light scheme, for the
# dark scheme's run below.
crop_window "$(dialogs | head -n1)" "$work/light-dialog.png"
crop_menu_band "$main" "$work/light-menu.png"
xdotool key Return
wait_for 5 no_dialog || fail "Enter in the domain did not save"
wait_for 5 hosts_has "$(line 192.168.100.200 keys.example)" || fail "the hosts file lacks the new line"
table_is "192.168.100.200|http://keys.example|1" || fail "table after the add: $(table)"
shot added "$main"

xdotool key space
wait_for 5 hosts_has "# $(line 192.168.100.200 keys.example)" || fail "Space did not switch the entry off"
table_is "192.168.100.200|http://keys.example|0" || fail "table after Space: $(table)"
shot switched-off "$main"

if [ "$mode" = openbox ]; then
  # The menu bar does not keep the keyboard: after F10 and Escape twice, Home and Delete reach the list again.
  xdotool key F10
  sleep 0.5
  xdotool key Escape
  sleep 0.3
  xdotool key Escape
  sleep 0.3
  shot menu-left "$main"
  xdotool key Home
  xdotool key Delete
  wait_for 5 has_dialog || fail "Delete asked nothing (after F10 and Escape twice)"
  shot delete-question "$(dialogs | head -n1)"
  # No is the default answer; the user moves to Yes and presses it.
  xdotool key shift+Tab space
  wait_for 5 no_dialog || fail "the delete question stayed open"
  wait_for 5 table_is "" || fail "Delete left the entry: $(table)"
  wait_for 5 sh -c "! grep -qF keys.example '$hosts'" || fail "the deleted entry stays in the hosts file"
  shot deleted "$main"

  # ---- The mouse road: the Add button, the fields, Save, the check box ----
  # The Add button is the tool bar's blue cross, the new row the list's selected (lavender) row.
  add_y=$(middle_y_of "$main" 18 '#4373AE')
  [ -n "$add_y" ] || fail "no Add button on the tool bar"
  click_at "$main" 18 "${add_y:-0}"
  wait_for 5 has_dialog || fail "the Add button opened no dialog"
  dialog=$(dialogs | head -n1)
  click_at "$dialog" 32 76
  xdotool type --delay 80 010020030040
  click_at "$dialog" 121 121
  xdotool type --delay 40 mouse.example
  # The Save button runs along the dialog's bottom.
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  click_at "$dialog" $((WIDTH / 2)) $((HEIGHT - 17))
  wait_for 5 no_dialog || fail "the Save button did not save"
  wait_for 5 hosts_has "$(line 10.20.30.40 mouse.example)" || fail "the hosts file lacks the mouse's line"
  shot added-by-mouse "$main"
  row_y=$(middle_y_of "$main" 320 '#DCDCFA')
  [ -n "$row_y" ] || fail "no selected row in the list"
  click_at "$main" 19 "${row_y:-0}"
  wait_for 5 hosts_has "# $(line 10.20.30.40 mouse.example)" || fail "a click on the check box did not switch it off"
  shot check-box-clicked "$main"
fi

# ---- Addresses as a person types them: each sequence ends in its hosts line or in a refusal ----

# Types the words into whatever has the keyboard: "Tab", "BackSpace" and a word with "+" ("ctrl+v") are keys,
# anything else is typed.
type_words() {
  local word
  for word in "$@"; do
    case $word in
      Tab | BackSpace | *+*) xdotool key "$word" ;;
      *) xdotool type --delay 60 "$word" ;;
    esac
  done
}

# Insert, the words, the domain and Enter; the add dialog must close and the hosts file gain the line. With
# --domain-first the domain is typed first and the words after it, from the first address part: Enter is pressed in
# the address.
add_typed() {
  local domain_first=0
  [ "$1" = --domain-first ] && { domain_first=1; shift; }
  local expected=$1 domain=$2
  shift 2
  xdotool key Insert
  wait_for 5 has_dialog || { fail "Insert opened no add dialog for $*"; return; }
  sleep 0.3
  if [ $domain_first = 1 ]; then
    xdotool key Tab Tab Tab Tab
    xdotool type --delay 40 "$domain"
    xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
    type_words "$@"
  else
    type_words "$@"
    xdotool type --delay 40 "$domain"
  fi
  xdotool key Return
  wait_for 5 no_dialog || { fail "typing '$*' $domain did not save"; shot "not-saved-$domain" "$(dialogs | head -n1)"; xdotool key Escape Escape; wait_for 5 no_dialog; return; }
  wait_for 5 hosts_has "$(line "$expected" "$domain")" || fail "typing '$*' gave no line '$(line "$expected" "$domain")'"
}

add_typed 10.0.0.5 dots.example 10.0.0.5 Tab
add_typed 10.0.0.100 tabs.example 10 Tab 0 Tab 0 Tab 100 Tab
add_typed 10.20.30.40 zeros.example 010020030040 Tab
add_typed 10.0.1.7 zeros2.example 010000001007 Tab
# Backspace goes back over the dots as in a text field: "10.0.0.5" less three characters, then "1.7".
add_typed 10.0.1.7 backspace.example 10.0.0.5 BackSpace BackSpace BackSpace 1.7 Tab
add_typed 191.1.1.1 moved-on.example 192 BackSpace 1.1.1.1 Tab
add_typed --domain-first 10.0.1.7 enter.example 10.0.0.5 BackSpace BackSpace BackSpace 1.7
# A pasted address: copied from the dialog's own domain field, pasted into the last address part.
add_typed 10.0.0.5 pasted.example Tab Tab Tab Tab 10.0.0.5 ctrl+a ctrl+c shift+Tab ctrl+v Tab
shot typed-addresses "$main"

# An empty part: the save is refused with a message, nothing reaches the file.
xdotool key Insert
wait_for 5 has_dialog || fail "Insert opened no add dialog"
sleep 0.3
type_words 10 Tab Tab 0 Tab 1 Tab
xdotool type --delay 40 empty.example
xdotool key Return
wait_for 5 sh -c "[ \$(xdotool search --onlyvisible --class 'Velnor Host Manager' | wc -l) -ge 3 ]" || fail "an empty part was not refused with a message"
shot empty-part-refused "$(dialogs | head -n1)"
xdotool key Return
sleep 0.3
xdotool key Escape
wait_for 5 no_dialog || fail "the add dialog did not close after the refusal"
grep -qF empty.example "$hosts" && fail "an address with an empty part reached the hosts file"
table | grep -qF empty.example && fail "an address with an empty part was stored"

# ---- Space on a row's domain cell switches that row ----
# The newest row (pasted.example) is the selected one; its domain cell lies right of the address column.
row_y=$(middle_y_of "$main" 320 '#DCDCFA')
[ -n "$row_y" ] || fail "no selected row for the Space case"
click_at "$main" 250 "${row_y:-0}"
sleep 0.3
xdotool key space
wait_for 5 hosts_has "# $(line 10.0.0.5 pasted.example)" || fail "Space on the domain cell did not switch the entry off"
table | grep -qxF "10.0.0.5|http://pasted.example|0" || fail "table after Space on the domain cell: $(table)"
shot space-on-domain-cell "$main"

# ---- Maximise and restore through the painted title-bar buttons ----

eval "$(xdotool getwindowgeometry --shell "$main")"
click_at "$main" $((WIDTH - 28)) 14
wait_for 5 is_maximised "$main" || fail "the Max button did not maximise"
wait_for 5 geometry_is "$main" "$screen_geometry" || fail "maximised to $(geometry "$main")"
shot maximised "$main"
click_at "$main" $((1280 - 28)) 14
wait_for 5 geometry_is "$main" "$start_geometry" || fail "restored to $(geometry "$main"), not $start_geometry"
shot restored "$main"

if [ "$mode" = openbox ]; then
  # ---- A second start brings the first forward and ends ----
  eval "$(xdotool getwindowgeometry --shell "$main")"
  click_at "$main" $((WIDTH - 46)) 14
  wait_for 5 sh -c "xprop -id $main WM_STATE | grep -q Iconic" || fail "the Min button did not minimise"
  timeout 15 "$program" >>"$work/program.log" 2>&1
  second=$?
  [ $second -eq 0 ] || fail "the second start ended with $second"
  wait_for 5 sh -c "xprop -id $main WM_STATE | grep -q Normal" || fail "the first window did not come forward"
  shot brought-forward "$main"

  # ---- Close, and the normal place comes back at the next start ----
  click_at "$main" $((WIDTH - 28)) 14
  wait_for 5 geometry_is "$main" "$screen_geometry" || fail "the Max button did not maximise"
  click_at "$main" $((1280 - 10)) 14
  wait_for 10 sh -c "! kill -0 $program_pid" || fail "the close button did not end the program"
  start_program
  main=$(main_window)
  wait_for 5 is_maximised "$main" || fail "the window did not come back maximised"
  wait_for 5 geometry_is "$main" "$screen_geometry" || fail "the window came back at $(geometry "$main")"
  click_at "$main" $((1280 - 28)) 14
  wait_for 5 geometry_is "$main" "$start_geometry" || fail "the normal place after a restart is $(geometry "$main")"
  shot normal-after-restart "$main"

  # ---- A dark desktop scheme changes none of the program's colours ----
  eval "$(xdotool getwindowgeometry --shell "$main")"
  click_at "$main" $((WIDTH - 10)) 14
  wait_for 10 sh -c "! kill -0 $program_pid" || fail "the close button did not end the program"
  # A dark KDE colour scheme, which Qt's KDE desktop support reads from kdeglobals.
  {
    printf '[General]\nColorScheme=BreezeDark\n'
    for group in Window:35,38,41 View:27,30,32 Button:49,54,59 Selection:61,174,233 Tooltip:49,54,59; do
      printf '[Colors:%s]\nBackgroundNormal=%s\nForegroundNormal=239,240,241\n' "${group%%:*}" "${group#*:}"
    done
  } >"$XDG_CONFIG_HOME/kdeglobals"
  XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true start_program
  main=$(main_window)
  shot dark-scheme-start "$main"
  xdotool key Insert
  wait_for 5 has_dialog || fail "Insert opened no add dialog under the dark scheme"
  sleep 0.5
  xdotool type --delay 80 192168100200
  xdotool key Tab
  xdotool type --delay 40 keys.example
  sleep 0.3
  shot dark-scheme-typed "$(dialogs | head -n1)"
  crop_window "$(dialogs | head -n1)" "$work/dark-dialog.png"
  crop_menu_band "$main" "$work/dark-menu.png"
  # Only the blinking text cursor (one column of the field's line) may differ.
  apart=$(pixels_apart "$work/light-dialog.png" "$work/dark-dialog.png")
  [ "${apart:-999}" -le 24 ] || fail "the typed fields look different under the dark scheme ($apart pixels)"
  apart=$(pixels_apart "$work/light-menu.png" "$work/dark-menu.png")
  [ "$apart" = 0 ] || fail "the menu captions look different under the dark scheme ($apart pixels)"
  cp "$work/light-dialog.png" "$shots/light-dialog.png"
  cp "$work/dark-dialog.png" "$shots/dark-dialog.png"
  cp "$work/light-menu.png" "$shots/light-menu.png"
  cp "$work/dark-menu.png" "$shots/dark-menu.png"
  xdotool key Escape
fi

# In the sanitizer build every report of the program's runs counts.
grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/program.log" && fail "the sanitizers reported a fault"

if [ $failures -gt 0 ]; then
  echo "$failures step(s) failed; screenshots in $shots"
  echo "--- program output"; cat "$work/program.log"
  exit 1
fi
echo "all steps passed ($mode); screenshots in $shots"
