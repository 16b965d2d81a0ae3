REM Draws a plan handed over by Tabulon's "Eksport planu do Excela".
REM
REM The planner puts a description of one plan grid on the clipboard (every
REM line ends with a tab and CR):
REM   style; columns and rows of the sheet; the widths of the columns and the
REM   heights of the rows in pixels (a CR after every 250th value); then one
REM   record per cell: text, first column, first row, last column, last row
REM   (from 1), left, top, width, height, red, green, blue, font, size,
REM   horizontal and vertical alignment (1..3), kind (1 a cell, 2 a day band),
REM   border (0/1); and the word KONIEC.
REM RysujPlan reads the clipboard and draws the plan on a new sheet.

Option Explicit

Const PIKSEL_NA_SETNE_MM = 26.4583  ' 1/100 mm in a screen pixel (96 dpi)
Const KONIEC = "KONIEC"
Const POL_REKORDU = 18

Sub RysujPlan
    Dim tekst As String, wynik As Long
    tekst = TekstSchowka()
    If tekst = "" Then
        MsgBox "Schowek jest pusty. W programie Tabulon naciśnij „Kopiuj do Schowka”, potem uruchom to makro.", 48, "Plan do Excela"
        Exit Sub
    End If
    wynik = RysujOpis(tekst)
    If wynik < 0 Then
        MsgBox "W schowku nie ma opisu planu z programu Tabulon (" & OpisBledu(wynik) & ").", 16, "Plan do Excela"
    End If
End Sub

' The text on the clipboard, empty when it holds none.
Function TekstSchowka() As String
    Dim schowek As Object, zawartosc As Object, smaki, i As Integer
    TekstSchowka = ""
    schowek = createUnoService("com.sun.star.datatransfer.clipboard.SystemClipboard")
    zawartosc = schowek.getContents()
    If IsNull(zawartosc) Then Exit Function
    smaki = zawartosc.getTransferDataFlavors()
    For i = LBound(smaki) To UBound(smaki)
        If smaki(i).MimeType = "text/plain;charset=utf-16" Then
            TekstSchowka = zawartosc.getTransferData(smaki(i))
            Exit Function
        End If
    Next i
End Function

Function OpisBledu(kod As Long) As String
    Select Case kod
        Case -1: OpisBledu = "brak słowa KONIEC na końcu"
        Case -2: OpisBledu = "zły nagłówek"
        Case -3: OpisBledu = "za mało szerokości kolumn lub wysokości wierszy"
        Case -4: OpisBledu = "rekord o złej liczbie pól"
        Case Else: OpisBledu = "błąd " & kod
    End Select
End Function

' Draws the description on a new sheet "Plan" of this workbook. Returns the
' number of records drawn, or a negative code when the text is no
' description (nothing is drawn then).
Function RysujOpis(tekst As String) As Long
    Dim linie, naglowek, i As Long, k As Long, n As Long
    Dim styl As Integer, kolumn As Long, wierszy As Long
    Dim szer() As Long, wys() As Long, rekordy()
    RysujOpis = -1
    If Right(tekst, Len(KONIEC)) <> KONIEC Then Exit Function
    linie = Split(Left(tekst, Len(tekst) - Len(KONIEC)), Chr(13))
    RysujOpis = -2
    If UBound(linie) < 3 Then Exit Function
    styl = Val(linie(0))
    naglowek = Split(linie(1), Chr(9))
    If UBound(naglowek) < 1 Then Exit Function
    kolumn = Val(naglowek(0))
    wierszy = Val(naglowek(1))
    If kolumn < 1 Or wierszy < 1 Then Exit Function

    ' widths and heights, over as many lines as they take
    RysujOpis = -3
    i = 2
    ReDim szer(kolumn - 1)
    ReDim wys(wierszy - 1)
    i = CzytajLiczby(linie, i, szer(), kolumn)
    If i < 0 Then Exit Function
    i = CzytajLiczby(linie, i, wys(), wierszy)
    If i < 0 Then Exit Function

    ' every record checked before anything is drawn
    RysujOpis = -4
    n = 0
    If UBound(linie) >= i Then ReDim rekordy(UBound(linie) - i)
    For k = i To UBound(linie)
        If linie(k) <> "" Then
            Dim pola
            pola = Split(linie(k), Chr(9))
            If UBound(pola) < POL_REKORDU - 1 Then Exit Function
            rekordy(n) = pola
            n = n + 1
        End If
    Next k

    Dim arkusz As Object
    arkusz = NowyArkusz()
    UstawRozmiary(arkusz, szer(), wys())
    For k = 0 To n - 1
        RysujRekord(arkusz, rekordy(k), styl, kolumn, wierszy)
    Next k
    RysujOpis = n
End Function

' Reads `ile` numbers from line `i` on; returns the line after them, -1 when
' the lines end first.
Function CzytajLiczby(linie, ByVal i As Long, liczby() As Long, ile As Long) As Long
    Dim j As Long, czesci, c As Long
    j = 0
    Do While j < ile
        If i > UBound(linie) Then
            CzytajLiczby = -1
            Exit Function
        End If
        czesci = Split(linie(i), Chr(9))
        For c = 0 To UBound(czesci)
            If czesci(c) <> "" And j < ile Then
                liczby(j) = Val(czesci(c))
                j = j + 1
            End If
        Next c
        i = i + 1
    Loop
    CzytajLiczby = i
End Function

Function NowyArkusz() As Object
    Dim arkusze As Object, nazwa As String, nr As Integer
    arkusze = ThisComponent.Sheets
    nazwa = "Plan"
    nr = 1
    Do While arkusze.hasByName(nazwa)
        nr = nr + 1
        nazwa = "Plan " & nr
    Loop
    arkusze.insertNewByName(nazwa, arkusze.getCount())
    NowyArkusz = arkusze.getByName(nazwa)
    If Not IsNull(ThisComponent.getCurrentController()) Then
        ThisComponent.getCurrentController().setActiveSheet(NowyArkusz)
    End If
End Function

Sub UstawRozmiary(arkusz As Object, szer() As Long, wys() As Long)
    Dim i As Long
    For i = 0 To UBound(szer)
        arkusz.getColumns().getByIndex(i).Width = CLng(szer(i) * PIKSEL_NA_SETNE_MM)
    Next i
    For i = 0 To UBound(wys)
        arkusz.getRows().getByIndex(i).Height = CLng(wys(i) * PIKSEL_NA_SETNE_MM)
    Next i
End Sub

' A text wrapped in quotation marks by the planner stands without them.
Function TekstKomorki(t As String) As String
    If Len(t) >= 2 And Left(t, 1) = """" And Right(t, 1) = """" Then t = Mid(t, 2, Len(t) - 2)
    TekstKomorki = t
End Function

Sub RysujRekord(arkusz As Object, pola, styl As Integer, kolumn As Long, wierszy As Long)
    Dim k1 As Long, w1 As Long, k2 As Long, w2 As Long, zakres As Object, komorka As Object
    k1 = Val(pola(1)) - 1 : w1 = Val(pola(2)) - 1
    k2 = Val(pola(3)) - 1 : w2 = Val(pola(4)) - 1
    ' a record outside the declared sheet is left out
    If k1 < 0 Or w1 < 0 Or k2 < k1 Or w2 < w1 Or k2 >= kolumn Or w2 >= wierszy Then Exit Sub
    zakres = arkusz.getCellRangeByPosition(k1, w1, k2, w2)
    If k2 > k1 Or w2 > w1 Then zakres.merge(True)
    komorka = arkusz.getCellByPosition(k1, w1)
    komorka.setString(TekstKomorki(pola(0)))
    zakres.CellBackColor = RGB(Val(pola(9)), Val(pola(10)), Val(pola(11)))
    zakres.CharFontName = pola(12)
    If Val(pola(13)) > 0 Then zakres.CharHeight = Val(pola(13))
    zakres.HoriJustify = Val(pola(14))
    zakres.VertJustify = Val(pola(15))
    zakres.IsTextWrapped = True
    If Val(pola(16)) = 2 Then
        ' the day band stands beside its hours, written upwards
        zakres.RotateAngle = 9000
        zakres.CharWeight = com.sun.star.awt.FontWeight.BOLD
    End If
    If Val(pola(17)) <> 0 Then Obwodka(zakres, styl)
    If styl = 2 Then Cien(zakres)
End Sub

Function Linia(kolor As Long, grubosc As Integer) As Object
    Dim l As New com.sun.star.table.BorderLine2
    l.Color = kolor
    l.OuterLineWidth = grubosc
    l.LineWidth = grubosc
    Linia = l
End Function

' The frame of a record: plain, or light above and left and dark below and
' right for the 3d style.
Sub Obwodka(zakres As Object, styl As Integer)
    Dim ramka As Object
    ramka = zakres.TableBorder2
    If styl = 3 Then
        ramka.TopLine = Linia(RGB(255, 255, 255), 35)
        ramka.LeftLine = Linia(RGB(255, 255, 255), 35)
        ramka.BottomLine = Linia(RGB(96, 96, 96), 35)
        ramka.RightLine = Linia(RGB(96, 96, 96), 35)
    Else
        ramka.TopLine = Linia(RGB(0, 0, 0), 18)
        ramka.LeftLine = Linia(RGB(0, 0, 0), 18)
        ramka.BottomLine = Linia(RGB(0, 0, 0), 18)
        ramka.RightLine = Linia(RGB(0, 0, 0), 18)
    End If
    ramka.IsTopLineValid = True
    ramka.IsLeftLineValid = True
    ramka.IsBottomLineValid = True
    ramka.IsRightLineValid = True
    zakres.TableBorder2 = ramka
End Sub

Sub Cien(zakres As Object)
    Dim c As New com.sun.star.table.ShadowFormat
    c.Location = com.sun.star.table.ShadowLocation.BOTTOM_RIGHT
    c.ShadowWidth = 60
    c.Color = RGB(128, 128, 128)
    zakres.ShadowFormat = c
End Sub
