// The benchmark's institution generator, built into the engine tests too.
#include "../../bench/generator.cpp"
