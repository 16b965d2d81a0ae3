#pragma once
// Kinds of resource index, as the renumbering operations name them (the same
// numbers as room owner kinds: 0 teacher, 1 group, 2 subject; 3 is a room
// here, "none" among owners).

enum TRodzajIndeksu : int {
    kIndeksNauczyciela = 0,
    kIndeksOddzialu = 1,
    kIndeksPrzedmiotu = 2,
    kIndeksSali = 3,
};
