#pragma once
// Adding and removing days and lesson hours (periods). The week numbers every
// period as one time slot, so each change renumbers the slots of the whole
// week and inserts or removes the matching position in every slot table,
// blocked-slot list, retouch map, format map and saved-run slot list of the
// model, in step with the week.
//
// A refused change shows its numbered message and throws EOrsamError before
// anything changes. Every change ends with the whole week shown.

struct TModel;

// Inserts a period with an empty label before `pozycja` of the day (a position
// beyond the day's periods appends). Refused with message 6 when the day has
// 25 periods, 17 when a teacher's gaps would exceed the teacher's limit, and
// (with `sprawdzajGrupy`) 22 when a group would get a new gap.
void DodajGodzine(TModel& m, int dzien, int pozycja, bool sprawdzajGrupy);
// Removes the period and its lessons. Message 7 when there is no such period.
void UsunGodzine(TModel& m, int dzien, int pozycja);
// Gives the target day as many periods as the source day (appending or
// removing from the end), then the source's labels; the colour stays.
void KopiujGodziny(TModel& m, int cel, int zrodlo, bool sprawdzajGrupy);
// Appends a day without periods. Message 9 when 390 days exist.
void DodajDzien(TModel& m);
// Removes the last day with every one of its periods. Message 10 when there
// are no days.
void UsunDzien(TModel& m);
