#!/usr/bin/env bash
# The built program as a normal user (nobody) on a real X server against a hosts file that root owns: each change
# goes through pkexec to the privileged hosts writer and reaches the file. pkexec is a stand-in here (no polkit
# agent runs): it hands the request to a root helper of this test, which runs the built writer as pkexec would
# (as root, with PKEXEC_UID and nothing else in its environment). Everything runs in a mount namespace of its own
# in which a file of the test is mounted over /etc/hosts and the stand-in over pkexec, so the system's hosts file
# is never touched (the writer, meeting a mount point, rewrites the test's file in place). While the stand-in takes
# 12 s, as a person typing the password does, the window must answer a family program's bring-to-front request
# within 200 ms (the test peer asks, as the family's programs do), paint, and take a change that reaches the file
# once the writer has returned.
#
#   hosts_writer_desktop_test.sh PROGRAM WRITER PEER SHOTS_FOLDER
#
# Needs root (for the namespace and the user switch); elsewhere it is skipped (exit code 77).
set -uo pipefail

program=$1
writer=$2
peer=$3
shots=$4
user=nobody

if [ "$(id -u)" -ne 0 ] || [ ! -x /usr/bin/pkexec ] || ! command -v unshare >/dev/null; then
  echo "SKIPPED: needs root, pkexec and unshare"
  exit 77
fi

if [ -z "${VELNOR_IN_NAMESPACE:-}" ]; then
  before=$(sha256sum /etc/hosts)
  VELNOR_IN_NAMESPACE=1 unshare -m --propagation private bash "$0" "$@"
  result=$?
  [ "$(sha256sum /etc/hosts)" = "$before" ] || { echo "FAILED: the system's hosts file changed"; exit 1; }
  exit $result
fi

rm -rf "$shots"
mkdir -p "$shots"
work=$(mktemp -d)
chmod 0755 "$work"
failures=0
step=0
pids=()

# The writers' lock file that the writer makes in /run goes again when this test made it.
lock=/run/velnor-hosts-writer.lock
[ -e "$lock" ] && made_lock=0 || made_lock=1
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  umount /usr/bin/pkexec /etc/hosts 2>/dev/null
  rm -rf "$work"
  if [ "$made_lock" -eq 1 ]; then rm -f "$lock"; fi
}
trap finish EXIT

source "$(dirname "$0")/../support/x_test_session.sh"

# ---- The root-owned hosts file and the stand-in pkexec, mounted over the system's ----

hosts="$work/hosts"
printf '127.0.0.1 localhost\n::1 localhost\n' >"$hosts"
chmod 0644 "$hosts"
spool="$work/spool"
mkdir -m 0700 "$spool"
chown "$user" "$spool"
cat >"$work/pkexec" <<STANDIN
#!/bin/sh
# Hands the request to the test's root helper and answers with the writer's exit code, as pkexec does.
[ "\$#" -eq 1 ] && [ "\$1" = "$(dirname "$program")/velnor-hosts-writer" ] || { echo "unexpected arguments: \$*" >&2; exit 127; }
cat >"$spool/request"
touch "$spool/ready"
while [ ! -e "$spool/done" ]; do sleep 0.05; done
cat "$spool/stderr" >&2
code=\$(cat "$spool/done")
rm -f "$spool/done" "$spool/stderr"
exit "\$code"
STANDIN
chmod 0755 "$work/pkexec"
mount --bind "$hosts" /etc/hosts || { echo "cannot mount over /etc/hosts"; exit 1; }
mount --bind "$work/pkexec" /usr/bin/pkexec || { echo "cannot mount over pkexec"; exit 1; }
# The writer must meet the test's file, never the system's.
[ "$(stat -c %d:%i /etc/hosts)" = "$(stat -c %d:%i "$hosts")" ] || { echo "the mount did not take"; exit 1; }

# The root helper: runs the writer for each request, or answers as a dismissed dialog while "$work/cancel" exists.
# When "$work/slow" exists, the next request waits that many seconds first, as the password dialog would.
(
  while :; do
    if [ -e "$spool/ready" ]; then
      rm -f "$spool/ready"
      if [ -e "$work/slow" ]; then
        seconds=$(cat "$work/slow")
        rm -f "$work/slow"
        echo "waiting $seconds s" >>"$work/slow.log"
        sleep "$seconds"
      fi
      if [ -e "$work/cancel" ]; then
        echo "Error executing command as another user: Request dismissed" >"$spool/stderr"
        echo 126 >"$spool/done"
      else
        env -i PKEXEC_UID="$(id -u "$user")" "$writer" <"$spool/request" 2>"$spool/stderr"
        echo $? >"$spool/done"
      fi
      echo "request $(cat "$spool/done")" >>"$work/requests"
    fi
    sleep 0.05
  done
) &
pids+=($!)

# ---- The X server and the desktop ----

start_xvfb
pids+=("$xvfb_pid")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || { echo "openbox did not start"; exit 1; }

home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache"
mkdir -m 0700 "$home/run"
chown -R "$user" "$home"

shot() {
  step=$((step + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")" 2>/dev/null || fail "no screenshot for $1"
}
line() { printf '%s             %s' "$1" "$2"; }
hosts_has() { grep -qxF -- "$1" "$hosts"; }
requests() { wc -l <"$work/requests" 2>/dev/null || echo 0; }
# Whether the count of requests is that number within 5 s: the stand-in notes a request once the writer has
# returned, a moment after the file it wrote can be seen.
requests_reach() { wait_for 5 eval '[ "$(requests)" -eq '"$1"' ]'; }

as_user() {
  runuser -u "$user" -- env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" "$@"
}
# A family program asks the window to come to the front; prints the milliseconds the answer took, or fails.
front_probe_ms() {
  local said
  said=$(as_user "$peer" front TForm_Main_Host_Manager 2>/dev/null | grep -E '^(answered in|no answer after)')
  echo "$said" >>"$work/probes.log"
  case "$said" in
    "answered in "*) said=${said#answered in }; echo "${said% ms}" ;;
    *) return 1 ;;
  esac
}
# How many pixels of the region (WxH+X+Y) differ between two screenshots.
region_difference() {
  convert "$1" -crop "$3" +repage "$work/region-1.png" && convert "$2" -crop "$3" +repage "$work/region-2.png" &&
    compare -metric AE -fuzz 5% "$work/region-1.png" "$work/region-2.png" null: 2>&1 | cut -d' ' -f1
}

as_user "$program" >>"$work/program.log" 2>&1 &
pids+=($!)
wait_for 20 main_window || { fail "no main window"; cat "$work/program.log"; exit 1; }
sleep 2
shot start

# ---- An entry added as the normal user reaches the root-owned file ----

xdotool key Insert
wait_for 5 has_dialog || fail "Insert opened no add dialog"
sleep 0.5
xdotool type --delay 80 192168100200
xdotool key Tab
xdotool type --delay 40 writer.example
shot typed
xdotool key Return
wait_for 10 hosts_has "$(line 192.168.100.200 writer.example)" || fail "the entry did not reach the hosts file"
wait_for 5 no_dialog || fail "a message stands after the write"
grep -qxF '127.0.0.1 localhost' "$hosts" || fail "the lines above the section were lost"
[ "$(stat -c %U "$hosts")" = root ] || fail "the hosts file changed its owner"
shot added

# ---- A dismissed password: the message, the file unchanged, and the next change writes ----

touch "$work/cancel"
xdotool key space
wait_for 10 has_dialog || fail "a dismissed password showed no message"
sleep 0.5
shot cancelled-message
hosts_has "$(line 192.168.100.200 writer.example)" || fail "the file changed without the password"
# The notice's one button, clicked with the mouse (it spans the notice's width above its bottom edge).
eval "$(xdotool getwindowgeometry --shell "$(dialogs | head -n1)")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 27)) click 1
wait_for 5 no_dialog || fail "a click on the notice's button left it open"
rm -f "$work/cancel"
xdotool key space
sleep 1
hosts_has "$(line 192.168.100.200 writer.example)" || fail "switching on again changed the file"
xdotool key space
wait_for 10 hosts_has "# $(line 192.168.100.200 writer.example)" || fail "switching off did not reach the file"
shot switched-off
# The add, the dismissed switch and the switch off; switching back on left the file as it stood, so nothing was
# asked for it.
requests_reach 3 || fail "$(requests) requests reached pkexec, not 3"

# ---- While the password is asked (30 s: the checks stand on a loaded machine too) the window paints and answers ----

wait_for 5 no_dialog
before=$(requests)
echo 30 >"$work/slow"
xdotool key Insert
wait_for 5 has_dialog || fail "Insert opened no add dialog"
sleep 0.5
xdotool type --delay 80 10.1.2.3
xdotool key Tab
xdotool type --delay 40 slow.example
dialog_shot=$(printf '%s/%02d-%s.png' "$shots" $((step + 1)) slow-typed)
shot slow-typed
eval "$(xdotool getwindowgeometry --shell "$(dialogs | head -n1)")"
dialog_region="${WIDTH}x${HEIGHT}+${X}+${Y}"
xdotool key Return
wait_for 5 test -e "$work/slow.log" || fail "the add asked nothing of pkexec"
wait_for 3 no_dialog || fail "the add dialog stays while the password is asked"
sleep 0.5
waiting_shot=$(printf '%s/%02d-%s.png' "$shots" $((step + 1)) waiting-dialog-gone)
shot waiting-dialog-gone
difference=$(region_difference "$dialog_shot" "$waiting_shot" "$dialog_region")
echo "pixels changed where the add dialog stood: $difference"
[ "${difference:-0}" -gt 1000 ] || fail "the closed add dialog stays drawn while the password is asked ($difference)"

# The family's bring-to-front request, five times over the wait.
slowest=0
for probe in 1 2 3 4 5; do
  if ms=$(front_probe_ms); then
    [ "$ms" -gt "$slowest" ] && slowest=$ms
  else
    fail "probe $probe: the window did not answer while the password is asked"
  fi
  sleep 0.5
done
echo "slowest answer to the bring-to-front request while the password is asked: $slowest ms"
[ "$slowest" -lt 200 ] || fail "the window answered the bring-to-front request after $slowest ms"

# A change made meanwhile: the new entry (selected) switched off; the list shows it at once.
before_switch=$(printf '%s/%02d-%s.png' "$shots" $((step + 1)) waiting-before-switch)
shot waiting-before-switch
xdotool key space
sleep 0.5
after_switch=$(printf '%s/%02d-%s.png' "$shots" $((step + 1)) waiting-switched)
shot waiting-switched
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
difference=$(region_difference "$before_switch" "$after_switch" "${WIDTH}x${HEIGHT}+${X}+${Y}")
echo "pixels changed in the window by the switch made meanwhile: $difference"
[ "${difference:-0}" -gt 20 ] || fail "the switch made while the password is asked was not painted"
hosts_has "$(line 10.1.2.3 slow.example)" && fail "the file changed before the writer returned"
[ "$(requests)" -eq "$before" ] || fail "the checks did not all stand within the writer's wait"

# The writer returns: the add reaches the file, then the switch made meanwhile, and the file ends as the list.
wait_for 60 hosts_has "# $(line 10.1.2.3 slow.example)" || fail "the change made meanwhile did not reach the file"
section=$(sed -n '/^#\tAdded by/,/^#\tEnd of the entries/p' "$hosts" | grep -E '^(# )?[0-9]')
expected=$(printf '%s\n%s' "# $(line 10.1.2.3 slow.example)" "# $(line 192.168.100.200 writer.example)")
[ "$section" = "$expected" ] || fail "the file's entries are not the list's: $section"
requests_reach $((before + 2)) || fail "$(($(requests) - before)) requests for the add and the switch, not 2"
wait_for 5 no_dialog || fail "a message stands after the writes"
shot written-after-wait

if [ "$failures" -ne 0 ]; then
  echo "program log:"; cat "$work/program.log"
  echo "$failures failure(s); screenshots in $shots"
  exit 1
fi
echo "PASSED; screenshots in $shots"
