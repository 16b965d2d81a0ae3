#!/bin/sh
# Every window of the planner and the viewer on the sample plan, measured at
# several screen sizes, each run on a private X server under openbox:
#   tests/tools/okna-na-ekranach.sh WYNIK.md [BUILD_FOLDER] [SCREEN...]
# The build folder is build/default unless given; the screens are 1920x1200,
# 1366x768, 1280x800 and 1024x768 unless given. WYNIK.md gets one Markdown
# table (a row per window, a column per screen) and the squeezed widgets;
# the measurements of each run (frames, natural sizes) lie beside it as
# WYNIK-planista-WxH.tsv and WYNIK-przegladarka-WxH.tsv, each window's
# picture in PROGRAM-WxH/ under TABULON_ZRZUTY (WYNIK-zrzuty unless set). TABULON_SERWER
# gives the first X display number to try, as for openbox.sh.
# Needs: cmake --build --preset default --target okna tabulon przegladarka tabulon_przyklad
set -e
[ $# -ge 1 ] || { echo "usage: $0 WYNIK.md [BUILD_FOLDER] [WxH...]" >&2; exit 64; }
wynik=$1
shift
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$zrodla/build/default}
[ $# -ge 1 ] && shift
ekrany=${*:-1920x1200 1366x768 1280x800 1024x768}
narzedzie=$build/tests/tools/okna
plan=$build/przyklad/przyklad.pln
for plik in "$narzedzie" "$plan" "$build/apps/tabulon" "$build/apps/przegladarka"; do
    [ -e "$plik" ] || { echo "$plik is missing: build okna, tabulon, przegladarka and tabulon_przyklad" >&2; exit 66; }
done
baza=${wynik%.md}
zrzuty=${TABULON_ZRZUTY:-$baza-zrzuty}
pliki=
for ekran in $ekrany; do
    for program in planista przegladarka; do
        tsv=$baza-$program-$ekran.tsv
        echo "$program at $ekran" >&2
        # a fresh home each run: the guide comes up as for a new user
        dom=$(mktemp -d)
        HOME=$dom XDG_CONFIG_HOME=$dom QT_QPA_PLATFORM=xcb TABULON_EKRAN=$ekran \
            TABULON_ZRZUTY=$zrzuty/$program-$ekran \
            "$zrodla/tests/tools/openbox.sh" "$narzedzie" $program "$plan" "$build/apps" "$tsv"
        rm -rf "$dom"
        pliki="$pliki $tsv"
    done
done
QT_QPA_PLATFORM=offscreen "$narzedzie" tabela "$wynik" $pliki
echo "$wynik" >&2
