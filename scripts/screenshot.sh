#!/usr/bin/env bash
# Makes the screenshot of the README and the AppStream metainfo (desktop/screenshot.png): the
# program on a fresh sample database, in a virtual X display with a profile of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target skladovka skladovka-sample
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/tools/skladovka-sample "$work/bar.mdb"

cat > "$work/shot.sh" <<SHOT
#!/bin/bash
set -euo pipefail
# The users' Slovak desktop: every category from LANG.
unset LC_ALL LC_NUMERIC LANGUAGE
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LANG=sk_SK.UTF-8
build/src/skladovka "$work/bar.mdb" &
pid=\$!
window=\$(xdotool search --sync --onlyvisible --pid \$pid | head -n 1)
xdotool windowmove --sync \$window 0 0 windowsize --sync \$window 1000 640
# The window paints once it is mapped and sized; give it that moment.
sleep 2
import -window \$window "$work/shot.png"
kill \$pid
wait \$pid || true
SHOT
xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/shot.sh"
convert "$work/shot.png" -strip desktop/screenshot.png
echo "desktop/screenshot.png: $(identify -format '%wx%h' desktop/screenshot.png)"
