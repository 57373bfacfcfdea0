#!/usr/bin/env bash
# Counting with a scanner on the real window under xvfb: a sheet of 10 goods with EAN codes and
# a counter row, counting mode switched on with Ctrl+K, then scans of the 10 codes in mixed
# order (some as "N*code" or "-1*code"), of the counter row and of two codes the sheet lacks,
# typed by xdotool as a scanner types them, 5 ms between keys, each ended with Return or with a
# line feed (Ctrl+J). Between scans Tab moves the focus round every widget of the window; the
# last counted scan is taken back with Ctrl+Z. Then the end quantities in the file must be what
# the counted scans add up to, the counter row and every name and code as they were, no row
# added.
# Usage: scripts/scancheck.sh [BUILD_DIR] (default build); a screenshot goes to BUILD_DIR.
# SCANS=N types N scans instead of 60. Needs xvfb-run, xdotool, import and sqlcipher.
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

# Ten goods; three of them already have an end quantity. The eleventh is a counter row.
codes=(8586000160019 8594001010012 5449000000996 4006381333931 8588000013014
       9002490100070 8594003840117 5900259033018 8593807234208 8000070018877)
counter=8594001010029
unknown=(4003994155486 5000112637922)
sql="PRAGMA key='zrkadlovyprah'; BEGIN;"
for i in "${!codes[@]}"; do
  end="NULL"
  [ $((i % 4)) -eq 1 ] && end="2"
  sql+="INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, StartKs,"
  sql+=" PrijemKs, KoniecKs) VALUES (1, $((i + 1)), 'Tovar $i', '${codes[$i]}', 1.5, 0,"
  sql+=" 10, 5, $end);"
done
sql+="INSERT INTO Harok (IdSkladovka, IdTovaru, NazovTovaru, ean, CenaJ, Pocitadlo, StartKs,"
sql+=" PrijemKs, KoniecKs) VALUES (1, 11, 'Čapované pivo', '$counter', 2, 1, 1000, 0, 1200);"
sql+="COMMIT;"
sqlcipher "$file" "$sql" > /dev/null
query() { sqlcipher "$file" "PRAGMA key='zrkadlovyprah'; $1" | grep -vx ok; }
names_before=$(query "SELECT IdTovaru, NazovTovaru, ean FROM Harok ORDER BY IdTovaru;")

# The scans in mixed order; every seventh is typed as "3*code", every eleventh as "0,5*code",
# every thirteenth as "-1*code"; every ninth is the counter row, every eighth an unknown code.
# Every third ends with a line feed. After scan n the focus moves n % 7 widgets on with Tab.
declare -A expected
for i in "${!codes[@]}"; do
  if [ $((i % 4)) -eq 1 ]; then expected[${codes[$i]}]=2; else expected[${codes[$i]}]=0; fi
done
chain=()
scans=${SCANS:-60}
last_code="" last_add=0
for n in $(seq 1 "$scans"); do
  code=${codes[$(((n * 7 + n / 3) % 10))]}
  add=1 typed=$code
  if [ $((n % 9)) -eq 0 ]; then
    code=$counter typed=$code add=0
  elif [ $((n % 8)) -eq 0 ]; then
    code=${unknown[$((n / 8 % 2))]} typed=$code add=0
  elif [ $((n % 7)) -eq 0 ]; then
    typed="3*$code" add=3
  elif [ $((n % 11)) -eq 0 ]; then
    typed="0,5*$code" add=0.5
  elif [ $((n % 13)) -eq 0 ] && [ "${expected[$code]}" != 0 ]; then
    typed="-1*$code" add=-1
  fi
  # One key list for xdotool: the keys of the code, its end, then the Tabs.
  for ((c = 0; c < ${#typed}; c++)); do
    case ${typed:c:1} in
      '*') chain+=(asterisk) ;; ',') chain+=(comma) ;; '-') chain+=(minus) ;;
      *) chain+=("${typed:c:1}") ;;
    esac
  done
  if [ $((n % 3)) -eq 0 ]; then chain+=(ctrl+j); else chain+=(Return); fi
  for _ in $(seq 1 $((n % 7))); do chain+=(Tab); done
  if [ "$add" != 0 ]; then
    expected[$code]=$(LC_ALL=C awk -v a="${expected[$code]}" -v b="$add" 'BEGIN { print a + b }')
    last_code=$code last_add=$add
  fi
done
# The last counted scan is taken back.
[ -n "$last_code" ] && expected[$last_code]=$(LC_ALL=C awk -v a="${expected[$last_code]}" \
  -v b="$last_add" 'BEGIN { print a - b }')
printf '%s\n' "${chain[@]}" > "$work/chain.txt"

# Last an unknown code and the counter row again, for the screenshot of the notice and the list.
cat > "$work/inner.sh" << EOF
set -euo pipefail
${slovak[*]} "$program" "$file" &
pid=\$!
window=\$(xdotool search --sync --onlyvisible --name 'scan.mdb' | head -1)
xdotool windowactivate --sync "\$window" || xdotool windowfocus --sync "\$window"
sleep 1
xdotool key --delay 50 ctrl+k
sleep 0.5
mapfile -t chain < "$work/chain.txt"
xdotool key --delay 5 "\${chain[@]}"
sleep 1
xdotool key --delay 50 ctrl+z
sleep 0.5
xdotool type --delay 5 "${unknown[0]}"\$'\\r'
sleep 0.5
xdotool type --delay 5 "$counter"\$'\\r'
sleep 1
import -window root "$build/scancheck.png"
kill -TERM \$pid
wait \$pid || true
EOF
xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/inner.sh"

status=0
for code in "${codes[@]}"; do
  got=$(query "SELECT ifnull(KoniecKs, 'NULL') FROM Harok WHERE ean='$code';")
  want=${expected[$code]}
  if LC_ALL=C awk -v g="$got" -v w="$want" 'BEGIN { exit !((g == "NULL" && w == 0) || g + 0 == w + 0) }'; then
    echo "$code: $got"
  else
    echo "$code: $got, expected $want" >&2
    status=1
  fi
done
got=$(query "SELECT KoniecKs FROM Harok WHERE ean='$counter';")
LC_ALL=C awk -v g="$got" 'BEGIN { exit !(g + 0 == 1200) }' ||
  { echo "the counter row was counted: $got" >&2; status=1; }
[ "$(query "SELECT IdTovaru, NazovTovaru, ean FROM Harok ORDER BY IdTovaru;")" = "$names_before" ] ||
  { echo "a name or a code changed, or a row was added" >&2; status=1; }
[ $status -eq 0 ] && echo "$scans scans: every end quantity as expected, nothing typed into a" \
  "name, the counter row and the unknown codes counted nowhere (screenshot $build/scancheck.png)"
exit $status
