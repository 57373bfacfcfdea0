#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (build-fuzz/) and runs each of them, all at
# once, for the given number of seconds (default 600) from its seed corpus in fuzz/corpus/.
# New inputs gather in build-fuzz/corpus/<target>/, a failing input in build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 3600 fuzz_datetext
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
mkdir -p build-fuzz/findings
pids=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  mkdir -p "build-fuzz/corpus/$name"
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$name-" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
      > "build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log")
    echo "$target: ${runs:-?} executions in ${seconds} s, no finding"
  else
    status=1
    echo "$target: FAILED, see build-fuzz/$target.log and build-fuzz/findings/" >&2
    grep -v '^#\|^INFO\|^ *"' "build-fuzz/$target.log" | head -40 >&2
  fi
done
exit $status
