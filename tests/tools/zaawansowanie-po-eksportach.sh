#!/bin/sh
# "Zaawansowanie pracy" opened after the plan editor's export dialogs, each
# run a fresh planner on a private X server under openbox, as often as asked:
#   tests/tools/zaawansowanie-po-eksportach.sh RUNS [WxH] [BUILD_FOLDER]
# One line per run with the window's frame (left,top and size) and whether
# its title bar is on the screen; then how many runs had it off the screen.
# The exit status is 1 when any had. TABULON_SERWER as for openbox.sh.
set -e
[ $# -ge 1 ] || { echo "usage: $0 RUNS [WxH] [BUILD_FOLDER]" >&2; exit 64; }
razy=$1
ekran=${2:-1366x768}
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
build=${3:-$zrodla/build/default}
narzedzie=$build/tests/tools/okna
plan=$build/przyklad/przyklad.pln
for plik in "$narzedzie" "$plan"; do
    [ -e "$plik" ] || { echo "$plik is missing: build okna and tabulon_przyklad" >&2; exit 66; }
done
roboczy=$(mktemp -d)
trap 'rm -rf "$roboczy"' EXIT
zle=0
i=1
while [ $i -le "$razy" ]; do
    mkdir -p "$roboczy/dom$i"
    HOME=$roboczy/dom$i QT_QPA_PLATFORM=xcb TABULON_EKRAN=$ekran \
        "$zrodla/tests/tools/openbox.sh" "$narzedzie" po-eksportach "$plan" "$build/apps" "$roboczy/$i.tsv" 2>/dev/null
    # the fields: step, place, caption, class, client, frame corner, frame size, natural, title bar, whole
    linia=$(awk -F '\t' '$4 == "Tffzaawans" { print $6 " " $7 " title bar " ($9 == 1 ? "on" : "OFF") " the screen" }' "$roboczy/$i.tsv")
    [ -n "$linia" ] || linia="not opened"
    echo "run $i at $ekran: $linia"
    case $linia in *OFF*|"not opened") zle=$((zle + 1)) ;; esac
    i=$((i + 1))
done
echo "$zle of $razy runs at $ekran with the title bar off the screen (or no window)"
[ $zle -eq 0 ]
