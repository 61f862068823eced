#!/usr/bin/env bash
# The built program as a normal user (nobody) on a real X server against a hosts file that root owns: each change
# goes through pkexec to the privileged hosts writer and reaches the file. pkexec is a stand-in here (no polkit
# agent runs): it hands the request to a root helper of this test, which runs the built writer as pkexec would
# (as root, with PKEXEC_UID and nothing else in its environment). Everything runs in a mount namespace of its own
# in which a file of the test is mounted over /etc/hosts and the stand-in over pkexec, so the system's hosts file
# is never touched (the writer, meeting a mount point, rewrites the test's file in place).
#
#   hosts_writer_desktop_test.sh PROGRAM WRITER SHOTS_FOLDER
#
# Needs root (for the namespace and the user switch); elsewhere it is skipped (exit code 77).
set -uo pipefail

program=$1
writer=$2
shots=$3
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
(
  while :; do
    if [ -e "$spool/ready" ]; then
      rm -f "$spool/ready"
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

runuser -u "$user" -- env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" "$program" \
  >>"$work/program.log" 2>&1 &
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
[ "$(requests)" -eq 3 ] || fail "$(requests) requests reached pkexec, not 3"

if [ "$failures" -ne 0 ]; then
  echo "program log:"; cat "$work/program.log"
  echo "$failures failure(s); screenshots in $shots"
  exit 1
fi
echo "PASSED; screenshots in $shots"
