#!/bin/sh
# Runs a test with a keyring of its own: gnome-keyring-daemon on the private D-Bus session that
# dbus-run-session made for it, unlocked with a test password. The user's own keyring is never
# reached: the session, the runtime folder and the keyring's files are the test's.
set -u
run=$(mktemp -d)
chmod 700 "$run"
export XDG_RUNTIME_DIR="$run"
rm -rf "$HOME/.local/share/keyrings"
mkdir -p "$HOME/.local/share"
if ! printf '%s' skladovka-test-keyring |
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null; then
  echo "withkeyring.sh: gnome-keyring-daemon did not start" >&2
  exit 1
fi
"$@"
rc=$?
rm -rf "$run"
exit $rc
