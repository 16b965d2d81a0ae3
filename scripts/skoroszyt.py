#!/usr/bin/python3
"""The workbook "PlanDoExcela.xls" that Tabulon's spreadsheet wizard opens.

    scripts/skoroszyt.py build            apps/skoroszyt/PlanDoExcela.xls anew from
                                          apps/skoroszyt/PlanDoExcela.bas
    scripts/skoroszyt.py check OPIS.txt   opens the workbook, draws the description
                                          (the text of `plntool export sheet`) with
                                          its macro and compares every drawn cell
                                          with its record

Both run LibreOffice headless with a profile of their own (Debian packages
libreoffice-calc-nogui and python3-uno; not needed to build or test the
programs). The workbook is an OpenDocument spreadsheet under the name the
planner opens: LibreOffice Calc recognises it by its content and keeps its
Basic macro, which its export to the old Excel format would drop.
"""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue

KORZEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKOROSZYT = os.path.join(KORZEN, "apps", "skoroszyt", "PlanDoExcela.xls")
MAKRO = os.path.join(KORZEN, "apps", "skoroszyt", "PlanDoExcela.bas")
MODUL = "PlanDoExcela"
PIKSEL = 26.4583

INSTRUKCJA = [
    "Plan do Excela - skoroszyt programu Tabulon",
    "",
    "1. W programie Tabulon otwórz okno „Eksport planu do Excela” i wybierz, co i jak przenieść.",
    "2. Naciśnij tam „Kopiuj do Schowka”.",
    "3. Tutaj naciśnij przycisk „Rysuj plan ze schowka” (albo uruchom makro",
    "   Narzędzia - Makra - Uruchom makro - PlanDoExcela.xls - Standard - PlanDoExcela - RysujPlan).",
    "4. Plan pojawi się na nowym arkuszu „Plan”. Zapisz skoroszyt pod inną nazwą.",
    "",
    "Makra muszą być dozwolone (Narzędzia - Opcje - LibreOffice - Bezpieczeństwo - Bezpieczeństwo makr).",
]


def P(nazwa, wartosc):
    p = PropertyValue()
    p.Name = nazwa
    p.Value = wartosc
    return p


class Biuro:
    """LibreOffice headless for the length of a `with`."""

    def __enter__(self):
        self.profil = tempfile.mkdtemp(prefix="skoroszyt-")
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        polaczenie = "socket,host=127.0.0.1,port=%d;urp;" % port
        self.proces = subprocess.Popen(
            ["soffice", "--headless", "--invisible", "--norestore", "--nologo",
             "-env:UserInstallation=" + uno.systemPathToFileUrl(self.profil), "--accept=" + polaczenie],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        lokalny = uno.getComponentContext()
        resolver = lokalny.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", lokalny)
        koniec = time.monotonic() + 60
        while True:
            try:
                ctx = resolver.resolve("uno:" + polaczenie + "StarOffice.ComponentContext")
                break
            except Exception:
                if time.monotonic() > koniec or self.proces.poll() is not None:
                    raise RuntimeError("LibreOffice did not start")
                time.sleep(0.3)
        self.pulpit = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        return self

    def __exit__(self, *a):
        try:
            self.pulpit.terminate()
        except Exception:
            pass
        try:
            self.proces.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proces.kill()
        shutil.rmtree(self.profil, ignore_errors=True)

    def otworz(self, plik, makra=False):
        args = [P("Hidden", True)]
        if makra:
            args.append(P("MacroExecutionMode", 4))  # always, without asking
        return self.pulpit.loadComponentFromURL(uno.systemPathToFileUrl(plik), "_blank", 0, tuple(args))


def przycisk(doc, arkusz):
    """A button on the instructions that runs RysujPlan."""
    from com.sun.star.awt import Point, Size
    from com.sun.star.script import ScriptEventDescriptor
    ksztalt = doc.createInstance("com.sun.star.drawing.ControlShape")
    model = doc.createInstance("com.sun.star.form.component.CommandButton")
    model.Label = "Rysuj plan ze schowka"
    model.Name = "RysujPlan"
    ksztalt.Control = model
    ksztalt.Position = Point(1000, 7000)
    ksztalt.Size = Size(6000, 900)
    arkusz.DrawPage.add(ksztalt)
    formularze = arkusz.DrawPage.Forms
    formularz = formularze.getByIndex(0)
    zdarzenie = ScriptEventDescriptor()
    zdarzenie.ListenerType = "XActionListener"
    zdarzenie.EventMethod = "actionPerformed"
    zdarzenie.ScriptType = "Script"
    zdarzenie.ScriptCode = ("vnd.sun.star.script:Standard.%s.RysujPlan?language=Basic&location=document" % MODUL)
    formularz.registerScriptEvent(formularz.getCount() - 1, zdarzenie)


def zbuduj():
    with open(MAKRO, encoding="utf-8") as f:
        kod = f.read()
    with Biuro() as b:
        doc = b.pulpit.loadComponentFromURL("private:factory/scalc", "_blank", 0, (P("Hidden", True),))
        arkusz = doc.Sheets.getByIndex(0)
        arkusz.Name = "Instrukcja"
        for i, linia in enumerate(INSTRUKCJA):
            arkusz.getCellByPosition(0, i).String = linia
        arkusz.getCellByPosition(0, 0).CharHeight = 14
        przycisk(doc, arkusz)
        biblioteki = doc.BasicLibraries
        if not biblioteki.hasByName("Standard"):
            biblioteki.createLibrary("Standard")
        biblioteki.getByName("Standard").insertByName(MODUL, kod)
        tymczasowy = SKOROSZYT + ".tmp"
        doc.storeToURL(uno.systemPathToFileUrl(tymczasowy), (P("FilterName", "calc8"),))
        doc.close(True)
        os.replace(tymczasowy, SKOROSZYT)
    print("written", SKOROSZYT)


def rekordy(opis):
    """The description parsed as the contract says: (columns, rows, widths, heights, records)."""
    assert opis.endswith("KONIEC"), "no KONIEC"
    linie = opis[:-len("KONIEC")].split("\r")
    assert linie[-1] == "", "the last line has no CR"
    linie = linie[:-1]
    kolumn, wierszy = (int(x) for x in linie[1].split("\t")[:2])
    liczby, i = [], 2
    while len(liczby) < kolumn + wierszy:
        liczby += [int(x) for x in linie[i].split("\t") if x != ""]
        i += 1
    recs = [l.split("\t")[:18] for l in linie[i:]]
    return kolumn, wierszy, liczby[:kolumn], liczby[kolumn:], recs


def sprawdz(plik_opisu):
    with open(plik_opisu, encoding="utf-8", newline="") as f:
        opis = f.read()
    kolumn, wierszy, szer, wys, recs = rekordy(opis)
    zle = []
    with Biuro() as b:
        doc = b.otworz(SKOROSZYT, makra=True)
        skrypt = doc.getScriptProvider().getScript(
            "vnd.sun.star.script:Standard.%s.RysujOpis?language=Basic&location=document" % MODUL)
        wynik = skrypt.invoke((opis,), (), ())[0]
        if wynik != len(recs):
            zle.append("RysujOpis gave %r for %d records" % (wynik, len(recs)))
        arkusz = doc.Sheets.getByName("Plan")
        for i, w in enumerate(szer):
            if abs(arkusz.Columns.getByIndex(i).Width - w * PIKSEL) > 30:
                zle.append("column %d width %d for %d px" % (i + 1, arkusz.Columns.getByIndex(i).Width, w))
        for i, h in enumerate(wys):
            if abs(arkusz.Rows.getByIndex(i).Height - h * PIKSEL) > 30:
                zle.append("row %d height %d for %d px" % (i + 1, arkusz.Rows.getByIndex(i).Height, h))
        for r in recs:
            tekst = r[0][1:-1] if len(r[0]) >= 2 and r[0][0] == '"' and r[0][-1] == '"' else r[0]
            k1, w1, k2, w2 = (int(x) - 1 for x in r[1:5])
            komorka = arkusz.getCellByPosition(k1, w1)
            kolor = (int(r[9]) << 16) | (int(r[10]) << 8) | int(r[11])
            zakres = arkusz.getCellRangeByPosition(k1, w1, k2, w2)
            # a later record may cover an earlier one's place (a title over its row)
            if komorka.String != tekst and kolor != 0xFFFFFF:
                zle.append("cell %d,%d holds %r, not %r" % (k1 + 1, w1 + 1, komorka.String, tekst))
            if (k2 > k1 or w2 > w1) and not zakres.getIsMerged():
                zle.append("cells %d,%d..%d,%d not merged" % (k1 + 1, w1 + 1, k2 + 1, w2 + 1))
        # the drawn sheet into a file anyone can look at
        wyjscie = os.path.splitext(plik_opisu)[0] + ".ods"
        doc.storeToURL(uno.systemPathToFileUrl(wyjscie), (P("FilterName", "calc8"),))
        doc.close(True)
    for z in zle[:20]:
        print("FAILED:", z)
    sprawdzone = len(recs) + len(szer) + len(wys)
    print("%d passed, %d failed" % (sprawdzone - len(zle), len(zle)))
    return 0 if not zle else 1


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "build":
        zbuduj()
        sys.exit(0)
    if len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(sprawdz(sys.argv[2]))
    print(__doc__)
    sys.exit(64)
