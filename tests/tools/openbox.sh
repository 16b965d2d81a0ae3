#!/bin/sh
# Runs a program on a private X server (Xvfb) under the openbox window
# manager, which stacks and activates the windows as a desktop would:
#   openbox.sh PROGRAM [ARGUMENTS...]
# The program's exit status is the script's; the program finds
# TABULON_MENEDZER_OKIEN set, so its tests may insist on the manager. The
# screen is 1680x1050 unless TABULON_EKRAN gives another size (1280x800);
# the server takes the first free number from TABULON_SERWER (99) up.
# TABULON_CZAS_GRUPY, the seconds CTest gives the run, sets when the
# program's waits end (at four fifths of it) and when the program ends (15 s
# before it), so a wait that never ends is a failure that says what it
# waited for, not a run CTest kills (tests/support/czas.h).
if [ -n "$TABULON_CZAS_GRUPY" ]; then
    start=$(date +%s)
    export TABULON_KONIEC_CZEKANIA=$((start + TABULON_CZAS_GRUPY * 4 / 5))
    export TABULON_KONIEC_PROGRAMU=$((start + TABULON_CZAS_GRUPY - 15))
fi
exec xvfb-run -a -n "${TABULON_SERWER:-99}" -s "-screen 0 ${TABULON_EKRAN:-1680x1050}x24" sh -c '
openbox --sm-disable >/dev/null 2>&1 &
menedzer=$!
# the manager is ready when it names itself on the root window; on a loaded
# machine it may take long, and one that gave up is started again
i=0
while [ $i -lt 900 ] && ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if ! kill -0 $menedzer 2>/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        menedzer=$!
    fi
    sleep 0.1
    i=$((i + 1))
done
TABULON_MENEDZER_OKIEN=openbox "$@"
wynik=$?
kill $menedzer 2>/dev/null
wait $menedzer 2>/dev/null
exit $wynik
' openbox.sh "$@"
