#pragma once
// The windows in which the institution is typed in: the add-count dialog,
// the teams editor, the days and hours editor and the four record tables
// (teachers, groups, subjects, rooms). Created once, in the order of the
// main window, wired to the main window's commands that show them and to
// its closing of dependent windows; freed in reverse order.
//
// The availability windows that the "Dyspozycja" columns open are wired by
// whoever creates them, through each table's PokazDyspozycje hook.

#include <memory>

class TOknaPlanisty;
class Tffdni;
class Tffdodaj;
class Tffnaucz;
class Tffoddz;
class Tffprzedm;
class Tffsale;
class Tffzesp;

struct TOknaUczelni {
    explicit TOknaUczelni(TOknaPlanisty& okna);
    ~TOknaUczelni();
    TOknaUczelni(const TOknaUczelni&) = delete;
    TOknaUczelni& operator=(const TOknaUczelni&) = delete;

    TOknaPlanisty& Okna;
    std::unique_ptr<Tffdodaj> Dodaj;
    std::unique_ptr<Tffzesp> Zesp;
    std::unique_ptr<Tffdni> Dni;
    std::unique_ptr<Tffnaucz> Naucz;
    std::unique_ptr<Tffoddz> Oddz;
    std::unique_ptr<Tffprzedm> Przedm;
    std::unique_ptr<Tffsale> Sale;
};
