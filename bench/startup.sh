#!/usr/bin/env bash
# Times the start of the program as a whole process, from its launch to its first painted window,
# beside bench/bareview (a bare Qt window that opens the same file with the same key and shows
# the same rows), and prints the medians of RUNS runs of each.
#   bench/startup.sh [BUILD_DIR] [ROWS...]      defaults: build, 1000 10000 100000; RUNS=11
# BAREVIEW=path/to/bareview times an older build of the program beside this bare window.
# "day ms" is the program's start as the first opening of the file that day (the same profile
# without the day the file was last backed up, so the day's backup is due), "day/bare" its
# ratio as the others'.
# Both programs report their first paint when SKLADOVKA_REPORT_FIRST_PAINT is set and end there.
# The key derivation of the file (bareview's first read) is taken off both starts before their
# ratio: the file format asks for it, the rest of the start is the program's own. Runs on Qt's
# offscreen platform unless QT_QPA_PLATFORM is set (e.g. xcb under xvfb-run), with a profile of
# its own and a copy of each benchmark file.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
[ $# -gt 0 ] && shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 100000)
runs=${RUNS:-11}
program=$build/src/skladovka
bare=${BAREVIEW:-$build/bench/bareview}
for tool in "$program" "$bare"; do
  [ -x "$tool" ] || { echo "startup.sh: $tool is missing (build the benchmarks first)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/profile
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export SKLADOVKA_REPORT_FIRST_PAINT=1

# The script's own arithmetic reads and writes decimal points on any desktop's locale; the
# programs it times run in the caller's.
c() { LC_ALL=C "$@"; }

# Milliseconds from the launch to the "first-paint" line of the command's output; the command's
# output is left in $work/out.
time_start() {
  # The shell writes the time with the locale's decimal sign.
  local start=${EPOCHREALTIME//[.,]/}
  if ! timeout 120 "$@" > "$work/out" 2> "$work/err"; then
    echo "startup.sh: $* did not report its first paint:" >&2
    cat "$work/err" >&2
    exit 1
  fi
  local painted
  painted=$(awk '$1 == "first-paint" { print $2 }' "$work/out")
  [ -n "$painted" ] || { echo "startup.sh: no first paint from $*" >&2; exit 1; }
  echo $(( (painted - start) / 10 )) | c awk '{ printf "%.1f", $1 / 100 }'
}

median() {
  c sort -g | c awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf "%8s  %12s  %12s  %10s  %12s  %12s  %6s  %10s  %8s\n" rows "program ms" "bare ms" \
       "key ms" "program-key" "bare-key" ratio "day ms" "day/bare"
for rows in "${sizes[@]}"; do
  file=$work/s1-r$rows.mdb
  cp "$("$bare" --path "$rows")" "$file"
  : > "$work/program"; : > "$work/bare"; : > "$work/key"; : > "$work/day"
  # One start of each first, not counted: the file and the libraries are in the disk cache.
  time_start "$program" "$file" > /dev/null
  time_start "$bare" "$rows" "$file" > /dev/null
  for ((i = 0; i < runs; ++i)); do
    time_start "$program" "$file" >> "$work/program"; echo >> "$work/program"
    time_start "$bare" "$rows" "$file" >> "$work/bare"; echo >> "$work/bare"
    c awk '$1 == "key-derivation" { printf "%.1f\n", $2 / 1000 }' "$work/out" >> "$work/key"
    rm -rf "$work/day-profile"; cp -r "$work/profile" "$work/day-profile"
    sed -i '/^day-/d' "$work/day-profile/Korvant/Skladovka.conf"
    XDG_CONFIG_HOME=$work/day-profile time_start "$program" "$file" >> "$work/day"
    echo >> "$work/day"
    rm -rf "$work/day-profile" "${file%.mdb}.zalohy"
  done
  p=$(median < "$work/program"); b=$(median < "$work/bare"); k=$(median < "$work/key")
  d=$(median < "$work/day")
  c awk -v r="$rows" -v p="$p" -v b="$b" -v k="$k" -v d="$d" 'BEGIN {
    printf "%8d  %12.1f  %12.1f  %10.1f  %12.1f  %12.1f  %5.2fx  %10.1f  %7.2fx\n", r, p, b, k,
           p - k, b - k, (p - k) / (b - k), d, (d - k) / (b - k) }'
done
echo "medians of $runs runs each, platform $QT_QPA_PLATFORM"
