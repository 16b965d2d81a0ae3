#pragma once
// What the files of the grid model (celledimodel.cpp and celledimodel_*.cpp)
// share: its limits and small helpers. Not for the grid's users.

#include <cmath>

namespace Celledi::wewn {

constexpr int kMaksIlosci = 49999;
constexpr int kStrefaKrawedzi = 3;  // pixels either side of a header border

inline int Ogranicz(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace Celledi::wewn
