#!/usr/bin/env bash
# Counting with a scanner on the real window under xvfb: a sheet of 10 goods with EAN codes,
# counting mode switched on with Ctrl+K, 50 scans of the 10 codes in mixed order (some as
# "N*code") typed by xdotool as a scanner types them, 5 ms between keys, each ended with Enter.
# Then the end quantities in the file must be what the scans add up to.
# Usage: scripts/scancheck.sh [BUILD_DIR] (default build); a screenshot goes to BUILD_DIR.
# SCANS=N types N scans instead of 50. Needs xvfb-run, xdotool, import and sqlcipher.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
# The window runs as on the users' Slovak desktop; the script's own arithmetic (awk) keeps its
# decimal points.
locale -a 2>/dev/null | grep -qx sk_SK.utf8 ||
  { echo "the locale sk_SK.UTF-8 is not generated (scripts/setup.sh generates it)" >&2; exit 2; }
slovak=(env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG=sk_SK.UTF-8)
program="$build/src/skladovka"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/scan.mdb"
export XDG_CONFIG_HOME="$work/config" HOME="$work"
"${slovak[@]}" "$program" --new "$file"

# Ten goods; three of them already have an end quantity.
codes=(8586000160019 8594001010012 5449000000996 4006381333931 8588000013014
       9002490100070 8594003840117 5900259033018 8593807234208 8000070018877)
sql="PRAGMA key='zrkadlovyprah'; BEGIN;"
for i in "${!codes[@]}"; do
  end="NULL"
  [ $((i % 4)) -eq 1 ] && end="2"
  sql+="INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, StartKs,"
  sql+=" PrijemKs, KoniecKs) VALUES (1, $((i + 1)), 'Tovar $i', '${codes[$i]}', 1.5, 0,"
  sql+=" 10, 5, $end);"
done
sql+="COMMIT;"
sqlcipher "$file" "$sql" > /dev/null

# 50 scans in mixed order; every seventh is typed as "3*code", every eleventh as "0,5*code".
declare -A expected
for i in "${!codes[@]}"; do
  if [ $((i % 4)) -eq 1 ]; then expected[${codes[$i]}]=2; else expected[${codes[$i]}]=0; fi
done
typed=""
for n in $(seq 1 ${SCANS:-50}); do
  code=${codes[$(((n * 7 + n / 3) % 10))]}
  if [ $((n % 7)) -eq 0 ]; then
    typed+="3*$code"$'\r'; add=3
  elif [ $((n % 11)) -eq 0 ]; then
    typed+="0,5*$code"$'\r'; add=0.5
  else
    typed+="$code"$'\r'; add=1
  fi
  expected[$code]=$(LC_ALL=C awk -v a="${expected[$code]}" -v b="$add" 'BEGIN { print a + b }')
done

cat > "$work/inner.sh" << EOF
set -euo pipefail
${slovak[*]} "$program" "$file" &
pid=\$!
window=\$(xdotool search --sync --onlyvisible --name 'scan.mdb' | head -1)
xdotool windowactivate --sync "\$window" || xdotool windowfocus --sync "\$window"
sleep 1
xdotool key --delay 50 ctrl+k
sleep 0.5
xdotool type --delay 5 "\$(cat "$work/typed.txt")"
sleep 2
import -window root "$build/scancheck.png"
kill -TERM \$pid
wait \$pid || true
EOF
printf '%s' "$typed" > "$work/typed.txt"
xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/inner.sh"

status=0
for code in "${codes[@]}"; do
  got=$(sqlcipher "$file" "PRAGMA key='zrkadlovyprah'; SELECT ifnull(KoniecKs, 'NULL') FROM Harok \
WHERE ean='$code';" | tail -1)
  want=${expected[$code]}
  if LC_ALL=C awk -v g="$got" -v w="$want" 'BEGIN { exit !((g == "NULL" && w == 0) || g + 0 == w + 0) }'; then
    echo "$code: $got"
  else
    echo "$code: $got, expected $want" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "${SCANS:-50} scans: every end quantity as expected (screenshot $build/scancheck.png)"
exit $status
