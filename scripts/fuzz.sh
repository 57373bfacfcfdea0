#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build-fuzz/) and runs each of them, all at
# once, for the given number of seconds (default 600) from its seed corpus in fuzz/corpus/.
# New inputs gather in build-fuzz/corpus/<target>/, a failing input in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 3600 fuzz_datetext
# fuzz_jetimport reads Jet files with mdbtools in-process, and mdbtools itself crashes, loops
# and runs out of memory on some (the program reads them in a child process for that reason):
# that target runs in libFuzzer's fork mode, which goes on past a fault, and each input it kept
# is run once more and judged by its stack: a fault whose first frame of ours or mdbtools' is in
# mdbtools is contained by the reader's process and kept in build-fuzz/findings/contained/; one
# in our code fails the run (mdbtools' accessors of a buffer count as their caller's frames).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
cxx=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$cxx" ]; then
  echo "fuzz.sh: clang++ is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
      -DSKLADOVKA_FUZZ=ON -DSKLADOVKA_TESTS=OFF -DSKLADOVKA_BENCH=OFF > /dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/corpus/*/; do targets+=("fuzz_$(basename "$seeds")"); done
fi
mkdir -p build-fuzz/findings build-fuzz/findings/contained
here=$(pwd)
export LSAN_OPTIONS=suppressions=$here/fuzz/lsan.supp

# Whether the first frame of ours or of mdbtools in a report (its stack) is mdbtools'. Its
# accessors (mdb_get_int16 reading a buffer at an offset given) count as their caller's.
in_mdbtools() {
  grep -E '^ *#[0-9]+ ' "$1" | grep -v -E ' in mdb_(get|pg_get)_[a-z0-9]+ ' |
      grep -m1 -E "libmdb\.so|$here/(src|fuzz)/" | grep -q 'libmdb\.so'
}

# Runs every input the fork mode kept for jetimport once more; fails on one that is ours.
judge_jet_findings() {
  local verdict=0 contained=0 input report
  for input in build-fuzz/findings/jetimport-*; do
    [ -e "$input" ] || continue
    report=build-fuzz/findings/$(basename "$input").report
    timeout 120 build-fuzz/fuzz/fuzz_jetimport -timeout=5 -rss_limit_mb=2048 "$input" \
        > "$report" 2>&1 || true
    if in_mdbtools "$report"; then
      mv "$input" "$report" build-fuzz/findings/contained/
      contained=$((contained + 1))
    else
      echo "fuzz_jetimport: a fault in our code: $input (report $report)" >&2
      grep -E 'ERROR|^ *#[0-9]+ ' "$report" | head -20 >&2
      verdict=1
    fi
  done
  echo "fuzz_jetimport: $contained faults inside mdbtools, contained by the reader's process" \
       "(build-fuzz/findings/contained/)"
  return $verdict
}

pids=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  mkdir -p "build-fuzz/corpus/$name"
  options=(-timeout=20)
  if [ "$target" = fuzz_jetimport ]; then
    options=(-timeout=5 -rss_limit_mb=2048 -fork=1 -ignore_crashes=1 -ignore_ooms=1
             -ignore_timeouts=1)
  fi
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" "${options[@]}" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$name-" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
      > "build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if [ "$target" = fuzz_jetimport ]; then
    # The fork mode ends non-zero after any fault it went past: its inputs tell.
    wait "${pids[$i]}" || true
    runs=$(grep -oE '^#[0-9]+' "build-fuzz/$target.log" | tail -1 | tr -d '#')
    if judge_jet_findings; then
      echo "$target: ${runs:-?} executions in ${seconds} s, no finding in our code"
    else
      status=1
    fi
  elif wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log")
    echo "$target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    status=1
    echo "$target: FAILED, see build-fuzz/$target.log and build-fuzz/findings/" >&2
    grep -v '^#\|^INFO\|^ *"' "build-fuzz/$target.log" | head -40 >&2
  fi
done
exit $status
