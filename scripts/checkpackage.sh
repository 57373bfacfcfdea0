#!/usr/bin/env bash
# Builds the Debian package in a build folder (build by default), checks its content and its
# files with Debian's and freedesktop.org's tools, unpacks it into a temporary root and runs the
# program from there: it must find its help page and Qt's Slovak texts by its own path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
fail() { echo "checkpackage: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build"
deb=$build/skladovka_${version}_amd64.deb
rm -f "$deb"
(cd "$build" && cpack -G DEB > /dev/null)
[ -f "$deb" ] || fail "cpack made no $deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== package content =="
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/content"
expected=(
  ./usr/bin/skladovka
  ./usr/share/applications/sk.korvant.Skladovka.desktop
  ./usr/share/icons/hicolor/scalable/apps/sk.korvant.Skladovka.svg
  ./usr/share/metainfo/sk.korvant.Skladovka.metainfo.xml
  ./usr/share/man/man1/skladovka.1.gz
  ./usr/share/skladovka/help/index.html
  ./usr/share/skladovka/translations/qtbase_sk.qm
  ./usr/share/skladovka/translations/qtbase_cs.qm
  ./usr/share/doc/skladovka/copyright
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/sk.korvant.Skladovka.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/content" || fail "$path is not in the package"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
dpkg-deb -f "$deb" Depends | grep -q "fonts-liberation" || fail "no dependency on the fonts"
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "no dependencies from dpkg-shlibdeps"

echo "== lintian =="
lintian --fail-on error "$deb"

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share

echo "== desktop entry, metainfo, manual page =="
out=$(desktop-file-validate "$share/applications/sk.korvant.Skladovka.desktop" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net --strict --explain "$share/metainfo/sk.korvant.Skladovka.metainfo.xml"
grep -qF "<release version=\"$version\"" "$share/metainfo/sk.korvant.Skladovka.metainfo.xml" ||
  fail "the metainfo names another release than $version"
zcat "$share/man/man1/skladovka.1.gz" > "$work/skladovka.1"
out=$(mandoc -T lint "$work/skladovka.1" 2>&1) || fail "mandoc: $out"
[ -z "$out" ] || fail "mandoc: $out"
lexgrog "$work/skladovka.1" > /dev/null || fail "lexgrog cannot read the manual page"
# Lines wide enough that nothing is hyphenated, spaces as one.
page=$(MANWIDTH=1000 man --warnings -l "$work/skladovka.1" 2> "$work/man.err" | sed 's/.\x08//g' | tr -s ' ')
[ ! -s "$work/man.err" ] || fail "man: $(cat "$work/man.err")"
grep -qF "Skladovka $version" <<< "$page" || fail "the manual page names another version"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
program=$root/usr/bin/skladovka

echo "== the manual page agrees with --help =="
"$program" --help > "$work/help"
# Every entry of --help: its switches and value as the page shows them, then its text.
awk '/^  [^ ]/ { if (entry) print entry; entry = $0; next }
     /^      / { sub(/^ +/, ""); entry = entry " " $0; next }
     { if (entry) print entry; entry = "" }
     END { if (entry) print entry }' "$work/help" |
while IFS= read -r entry; do
  term=$(sed -E 's/^  (([^ ]| [^ ])*)  .*/\1/; s/[<>]//g' <<< "$entry")
  text=$(sed -E 's/^  ([^ ]| [^ ])*  +//' <<< "$entry" | tr -s ' ')
  grep -qF -- "$term" <<< "$page" || fail "the manual page lacks \"$term\""
  grep -qF -- "$text" <<< "$page" || fail "the manual page lacks \"$text\""
done

echo "== the installed program =="
[ "$("$program" --version)" = "Skladovka $version" ] || fail "--version is not Skladovka $version"
"$program" --new "$work/nova.mdb"
[ -f "$work/nova.mdb" ] || fail "--new made no file"
"$program" --print-pdf "$work/nova.pdf" "$work/nova.mdb"
[ "$(head -c 4 "$work/nova.pdf")" = "%PDF" ] || fail "--print-pdf made no PDF"
if "$program" --nic 2> "$work/usage"; then fail "an unknown switch passed"; else status=$?; fi
[ "$status" -eq 2 ] && grep -q "Použitie:" "$work/usage" || fail "an unknown switch: $status"

# Qt's Slovak texts come from the program's own data folder, not from Qt's.
strace -f -e trace=openat -o "$work/trace" "$program" --version > /dev/null
grep -E "\"$share/skladovka/translations/qtbase_sk.qm\".* = [0-9]+$" "$work/trace" > /dev/null ||
  fail "the program did not read $share/skladovka/translations/qtbase_sk.qm"

# The help page, opened from the menu of a window started by the desktop entry's own command.
mkdir -p "$work/bin"
cat > "$work/bin/xdg-open" <<'OPEN'
#!/bin/sh
printf '%s\n' "$1" > "$OPENED.part" && mv "$OPENED.part" "$OPENED"
OPEN
chmod +x "$work/bin/xdg-open"
exec_line=$(sed -n 's/^Exec=//p' "$share/applications/sk.korvant.Skladovka.desktop")
export OPENED=$work/opened PATH=$work/bin:$root/usr/bin:$PATH
cat > "$work/window.sh" <<WINDOW
#!/bin/bash
set -euo pipefail
${exec_line/\%f/\"$work/nova.mdb\"} &
pid=\$!
window=\$(xdotool search --sync --onlyvisible --pid \$pid | head -n 1)
xdotool windowfocus --sync \$window
# Alt+N opens Info (I&nfo) on its first entry; the help page is its second.
xdotool key --delay 250 alt+n Down Return
for _ in \$(seq 600); do [ -f "\$OPENED" ] && break; sleep 0.1; done
kill \$pid
wait \$pid || true
WINDOW
xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/window.sh"
[ -f "$OPENED" ] || fail "the help page did not open"
[ "$(cat "$OPENED")" = "file://$share/skladovka/help/index.html" ] ||
  fail "the help page opened is $(cat "$OPENED")"
echo "checkpackage: $deb passed"
