#!/usr/bin/env bash
# What the build installs.
#
#   install_test.sh BUILD_FOLDER prefix
#     Installs the built program into a temporary prefix, as `cmake --install` does for a user or a package, and
#     checks what lands there: the program under its family name in libexec/velnor with its modules beside it
#     (the program links neither of their libraries itself), the command's relative link,
#     the desktop entry, the AppStream metainfo, the icons, the compressed man page, the copyright and the
#     changelog; the desktop files pass their validators, and the command answers through its link.
#   install_test.sh BUILD_FOLDER package
#     Makes the Debian package with CPack, into a temporary folder, and checks it: its files stand under /usr in
#     their places, the command's link is relative, its dependencies name the libraries the program links (from
#     dpkg-shlibdeps) and pkexec, lintian finds no error and no warning in it, and the program, its modules and the
#     privileged writer carry the distribution's hardening (hardening-check).
set -uo pipefail

build=$1
mode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

id=org.velnor.HostManager
program="libexec/velnor/Velnor Host Manager"
# The modules the program loads on first use, beside it, each with its one exported function.
modules=("libexec/velnor/libvelnor_media.so" "libexec/velnor/libvelnor_zip.so" "libexec/velnor/libvelnor_net.so"
  "libexec/velnor/libvelnor_midi.so")
module_functions=(velnor_new_media_control velnor_zip_library velnor_start_web_download velnor_new_midi_output)
check_modules() {
  local root=$1 index
  for index in "${!modules[@]}"; do
    [ -f "$root/${modules[$index]}" ] || { fail "no module ${modules[$index]}"; continue; }
    nm -D --defined-only "$root/${modules[$index]}" | grep -qw "${module_functions[$index]}" ||
      fail "${modules[$index]} does not export ${module_functions[$index]}"
  done
  # The program itself links neither Qt Multimedia, libzip, Qt Network nor ALSA: they come with the modules.
  if readelf -d "$root/$program" | grep -qE 'NEEDED.*(libQt6Multimedia|libzip|libQt6Network|libasound)'; then
    fail "the program links Qt Multimedia, libzip, Qt Network or ALSA itself"
  fi
}
link=bin/velnor-host-manager
man_page=share/man/man1/velnor-host-manager.1.gz
docs=(share/doc/velnor-host-manager/copyright share/doc/velnor-host-manager/changelog.gz)
writer=libexec/velnor/velnor-hosts-writer

finish() {
  if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "$1"
  exit 0
}

if [ "$mode" = package ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
  package=$(ls "$work"/*.deb 2>/dev/null | head -n1)
  [ -n "$package" ] || { echo "no package made"; cat "$work/cpack.log"; exit 1; }
  echo "package: $(basename "$package")"
  [ "$(dpkg-deb -f "$package" Package)" = velnor-host-manager ] || fail "package name $(dpkg-deb -f "$package" Package)"
  depends=$(dpkg-deb -f "$package" Depends)
  echo "Depends: $depends"
  # libzip, Qt Multimedia, Qt Network and ALSA are the modules' libraries.
  for dependency in pkexec libqt6widgets6 libqt6gui6 libqt6core6 libsqlite3-0 libzip4 libqt6multimedia6 libqt6network6 \
    libasound2 libc6; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency"
  done
  contents=$(dpkg-deb -c "$package")
  for file in "$program" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/48x48/apps/$id.png" "share/icons/hicolor/scalable/apps/$id.svg" \
    "$man_page" "${docs[@]}" "$writer"; do
    grep -qF " ./usr/$file" <<<"$contents" || fail "the package lacks /usr/$file"
  done
  grep -qF "./usr/$link -> ../$program" <<<"$contents" || fail "the command's link is not the relative link to the program"
  dpkg-deb -x "$package" "$work/unpacked"
  grep -qF '<annotate key="org.freedesktop.policykit.exec.path">/usr/libexec/velnor/velnor-hosts-writer</annotate>' \
    "$work/unpacked/usr/share/polkit-1/actions/$id.policy" || fail "the package's policy names another writer"
  check_modules "$work/unpacked/usr"
  # What a Debian user's checks say of the package: no error and no warning (information tags aside).
  lintian --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
  # The distribution's hardening (the stripped files of the package): a stack protector, fortified functions where
  # libc's are called, full RELRO with immediate binding, and position-independent executables.
  # hardening-check reports "no" where a file calls no libc function that has a fortified form, or has no buffer
  # on its stack to protect: those two checks are asked only of the files that do (the writer, and the program's
  # stack protector). Control-flow protection is not among Debian 12's default flags.
  not_default=(--nocfprotection)
  check_hardening() {
    local file=$1
    shift
    hardening-check "${not_default[@]}" "$@" "$work/unpacked/usr/$file" >"$work/hardening.log" 2>&1 ||
      fail "$file lacks hardening: $(grep -v ': yes' "$work/hardening.log")"
  }
  check_hardening "$writer"
  check_hardening "$program" --nofortify
  for file in "${modules[@]}"; do
    check_hardening "$file" --nofortify --nostackprotector
  done
  finish "the package holds the program and its desktop files, and depends on what it needs"
fi

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

# ---- The file list ----
expected=(
  "$program"
  "$link"
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/icons/hicolor/48x48/apps/$id.png"
  "$man_page"
  "${docs[@]}"
  "$writer"
  "share/polkit-1/actions/$id.policy"
  "${modules[@]}"
)
for file in "${expected[@]}"; do
  [ -e "$prefix/$file" ] || [ -L "$prefix/$file" ] || fail "not installed: $file"
done
# Every installed file lies in one of the program's folders (its family's privileged helper and policy included).
while IFS= read -r file; do
  case "$file" in
    bin/velnor-host-manager | libexec/velnor/* | share/applications/$id.desktop | share/metainfo/$id.metainfo.xml | \
      share/icons/hicolor/*/apps/$id.* | "$man_page" | share/doc/velnor-host-manager/* | \
      share/polkit-1/actions/$id.policy) ;;
    *) fail "installed outside the program's places: $file" ;;
  esac
done < <(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | sort)

# ---- The program, its modules and its link ----
check_modules "$prefix"
[ -x "$prefix/$program" ] || fail "the program is not executable"
target=$(readlink "$prefix/$link")
[ "$target" = "../$program" ] || fail "the link points at '$target', not at ../$program"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/$link" --version 2>&1)
[ "$version" = "Velnor Host Manager 1.0" ] || fail "--version through the link printed '$version'"

# The policy names the writer where this install put it, so that pkexec finds the program's own action for it.
grep -qF "<annotate key=\"org.freedesktop.policykit.exec.path\">$prefix/libexec/velnor/velnor-hosts-writer</annotate>" \
  "$prefix/share/polkit-1/actions/$id.policy" || fail "the installed policy names another writer"

# ---- The desktop entry, metainfo, icons and man page ----
desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=velnor-host-manager" "$desktop" || fail "the desktop entry runs another command"
# The desktop matches a window to its entry by the window's class, which is the program's name.
grep -qx "StartupWMClass=$(basename "$program")" "$desktop" || fail "StartupWMClass is not the window class"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo launches another desktop entry"
size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/$id.png" 2>/dev/null)
[ "$size" = 48x48 ] || fail "the 48-pixel icon is $size"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the man page has warnings: $warnings"

finish "installed and checked: ${expected[*]}"
