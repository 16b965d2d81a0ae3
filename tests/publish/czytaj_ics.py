#!/usr/bin/python3
"""Parses calendar files with python3-icalendar and prints, as JSON, per
file its product id and events (uid, start, end, summary, repeat rule end).
A file that does not parse ends the script with an error.

usage: czytaj_ics.py FILE...
"""
import json
import sys

import icalendar


def main():
    wynik = {}
    for plik in sys.argv[1:]:
        with open(plik, "rb") as f:
            kal = icalendar.Calendar.from_ical(f.read())
        zdarzenia = []
        for z in kal.walk("VEVENT"):
            rrule = z.get("RRULE")
            until = None
            if rrule is not None and "UNTIL" in rrule:
                until = rrule["UNTIL"][0].strftime("%Y%m%dT%H%M%S%z")
            zdarzenia.append({
                "uid": str(z.get("UID")),
                "start": z.decoded("DTSTART").strftime("%Y%m%dT%H%M%S"),
                "koniec": z.decoded("DTEND").strftime("%Y%m%dT%H%M%S"),
                "strefa": str(z.get("DTSTART").params.get("TZID")),
                "podsumowanie": str(z.get("SUMMARY")),
                "until": until,
                "dtstamp": z.decoded("DTSTAMP").strftime("%Y%m%dT%H%M%S%z"),
            })
        wynik[plik] = {
            "prodid": str(kal.get("PRODID")),
            "strefy": [str(t.get("TZID")) for t in kal.walk("VTIMEZONE")],
            "zdarzenia": zdarzenia,
        }
    json.dump(wynik, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
