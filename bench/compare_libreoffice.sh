#!/bin/sh
# Printing a sheet of 10,000 rows to PDF: `skladovka --print-pdf` beside LibreOffice Calc's
# headless conversion of the same texts in the same columns (ruled cells, 10-point serif,
# landscape A4). Each is run RUNS times after one warm-up run; the script prints every time
# and the median, the print's bound: the same PDF compressed and written (bench/pdfbound.h), and
# Qt's floor: the same pages drawn again through QPainter with no logic of ours
# (bench/pdfreplay.h), and the largest page's drawing commands.
# TMPDIR chooses the file system the files are on (a tmpfs, or a disk). LibreOffice is skipped
# when `soffice` is not installed (Debian: libreoffice-calc-nogui).
#   bench/compare_libreoffice.sh [BUILD_DIR]      (default: build; ROWS=10000 RUNS=3; LIBREOFFICE=0
#                                                  leaves LibreOffice out)
set -eu

build=${1:-build}
rows=${ROWS:-10000}
runs=${RUNS:-3}
skladovka="$build/src/skladovka"
printsheet="$build/bench/skladovka-printsheet"
for tool in "$skladovka" "$printsheet"; do
    if [ ! -x "$tool" ]; then
        echo "compare_libreoffice.sh: $tool is missing: build with -DSKLADOVKA_BENCH=ON" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/skladovka-print-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen
# A settings folder of its own, so that the user's profile is neither read nor changed.
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$printsheet" make "$work/sheet.mdb" "$rows" "$work/sheet.fods"

now() { date +%s.%N; }
# The script's own arithmetic reads and writes decimal points on any desktop's locale; the
# programs it times run in the caller's.
c() { LC_ALL=C "$@"; }

# time_runs NAME OUTPUT.pdf COMMAND...: a warm-up run, then RUNS timed runs.
time_runs() {
    name=$1
    out=$2
    shift 2
    "$@" >/dev/null 2>&1 || { echo "$name: the command failed" >&2; return 1; }
    times=""
    i=0
    while [ "$i" -lt "$runs" ]; do
        rm -f "$out"
        start=$(now)
        "$@" >/dev/null 2>&1
        end=$(now)
        [ -s "$out" ] || { echo "$name: no PDF written" >&2; return 1; }
        times="$times $(echo "$end - $start" | c bc -l)"
        i=$((i + 1))
    done
    median=$(printf '%s\n' $times | c sort -n | c awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
    pages=$(pdfinfo "$out" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    c printf '%-12s median %.3f s (runs:%s)  %s pages\n' "$name" "$median" "$times" "${pages:-?}"
    eval "median_$name=$median"
}

echo "Printing $rows rows to PDF ($runs runs each, after a warm-up run) in $work"
time_runs skladovka "$work/skladovka.pdf" "$skladovka" --print-pdf "$work/skladovka.pdf" \
    "$work/sheet.mdb"

# The bound: the same PDF's streams compressed again and its bytes written and synced, as the
# program writes its file (bench/pdfbound.h); the median of RUNS.
bounds=""
i=0
while [ "$i" -lt "$runs" ]; do
    bounds="$bounds $("$printsheet" bound "$work/skladovka.pdf" "$work/bound.pdf")"
    i=$((i + 1))
done
median_bound=$(printf '%s\n' $bounds | c sort -n | c awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
c printf '%-12s median %.3f s (runs:%s)  the same PDF compressed and written\n' bound "$median_bound" "$bounds"
echo "$median_skladovka / $median_bound" | c bc -l |
    c awk '{ printf "skladovka takes %.1fx its bound\n", $1 }'

# The floor holds every page's drawing calls in memory: some 5 GB at a million rows.
floors=""
i=0
[ "$rows" -le 200000 ] || { echo "qt-floor     skipped above 200,000 rows (memory)"; i=$runs; }
while [ "$i" -lt "$runs" ]; do
    floors="$floors $("$printsheet" replay "$work/skladovka.pdf" "$work/floor.pdf" landscape)"
    i=$((i + 1))
done
if [ -n "$floors" ]; then
    median_floor=$(printf '%s\n' $floors | c sort -n | c awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
    c printf '%-12s median %.3f s (runs:%s)  the same pages drawn again through QPainter\n' qt-floor "$median_floor" "$floors"
    echo "$median_floor / $median_bound" | c bc -l |
        c awk '{ printf "Qt alone takes %.1fx the bound\n", $1 }'
fi
pages_kb=$("$printsheet" pagesize "$work/skladovka.pdf")
echo "page content (uncompressed): $pages_kb"

if [ "${LIBREOFFICE:-1}" = 0 ]; then
    echo "libreoffice  skipped: LIBREOFFICE=0"
elif command -v soffice >/dev/null 2>&1; then
    mkdir -p "$work/lo"
    time_runs libreoffice "$work/lo/sheet.pdf" soffice \
        "-env:UserInstallation=file://$work/lo-profile" --headless --convert-to pdf \
        --outdir "$work/lo" "$work/sheet.fods"
    echo "$median_libreoffice / $median_skladovka" | c bc -l |
        c awk '{ printf "skladovka is %.1fx as fast as LibreOffice\n", $1 }'
else
    echo "libreoffice  skipped: soffice is not installed (Debian: libreoffice-calc-nogui)"
fi
