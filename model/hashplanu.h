#pragma once
// A fingerprint of the timetable: a 64-bit FNV-1a hash of every slot table
// (marks and entries of teachers, groups' subjects and rooms, rooms). Equal
// plans hash equal; tests, benchmarks and the developer tool compare plans by it.

#include <cstdint>

struct TModel;

std::uint64_t HashPlanu(const TModel& m);
