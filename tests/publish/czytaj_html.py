#!/usr/bin/python3
"""Reads published HTML pages as a browser would and prints what the tests
check, as JSON: per file the cells of every table row (grouped by table),
the links with their texts, the anchors and the page's text.

usage: czytaj_html.py ENCODING FILE...
"""
import json
import sys
from html.parser import HTMLParser


class Strona(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tabele = []      # list of tables, each a list of rows (cell texts)
        self.stos = []        # open tables
        self.linki = []       # [href, text]
        self.kotwice = []
        self.tekst = []
        self.w_linku = None
        self.w_komorce = None
        self.tytul = ""
        self.w_tytule = False

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "table":
            self.stos.append([])
            self.tabele.append(self.stos[-1])
        elif tag == "tr" and self.stos:
            self.stos[-1].append([])
        elif tag == "td" and self.stos and self.stos[-1]:
            self.stos[-1][-1].append("")
            self.w_komorce = self.stos[-1][-1]
        elif tag == "a":
            if "href" in a:
                self.linki.append([a["href"], ""])
                self.w_linku = self.linki[-1]
            if "name" in a:
                self.kotwice.append(a["name"])
        elif tag == "br" and self.w_komorce is not None:
            self.w_komorce[-1] += "\n"
        elif tag == "title":
            self.w_tytule = True

    def handle_endtag(self, tag):
        if tag == "table" and self.stos:
            self.stos.pop()
            self.w_komorce = None
        elif tag == "td":
            self.w_komorce = None
        elif tag == "a":
            self.w_linku = None
        elif tag == "title":
            self.w_tytule = False

    def handle_data(self, data):
        self.tekst.append(data)
        if self.w_komorce is not None:
            self.w_komorce[-1] += data
        if self.w_linku is not None:
            self.w_linku[1] += data
        if self.w_tytule:
            self.tytul += data


def main():
    kodowanie = sys.argv[1]
    wynik = {}
    for plik in sys.argv[2:]:
        with open(plik, "rb") as f:
            dane = f.read()
        s = Strona()
        s.feed(dane.decode(kodowanie))  # strict: a byte the encoding lacks fails
        s.close()
        wynik[plik] = {
            "tabele": s.tabele,
            "linki": s.linki,
            "kotwice": s.kotwice,
            "tytul": s.tytul,
            "tekst": "".join(s.tekst),
        }
    json.dump(wynik, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
