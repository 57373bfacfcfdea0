#!/usr/bin/env bash
# Builds Skladovka and starts it on the sample database (made on the first run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target skladovka skladovka-sample
mkdir -p sample
[ -f sample/bar.mdb ] || build/tools/skladovka-sample sample/bar.mdb
# A session without a locale (a bare shell, a container) runs as the users' Slovak desktop does.
case "${LC_ALL:-${LANG:-C}}" in
  C | C.* | POSIX) unset LC_ALL; export LANG=sk_SK.UTF-8 ;;
esac
exec build/src/skladovka sample/bar.mdb "$@"
