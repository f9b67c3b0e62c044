// The one random source of the program: values 0 to 2^31 - 1, as the C library generator gives.
// Seeded from the system at start-up; tests replace it by a scripted source.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

constexpr int32_t kRandMax = 2147483647;

int32_t platformRandom();
void seedRandomFromSystem();
void seedRandom(uint32_t seed);

// While a scripted source is set, platformRandom returns its values instead.
void setScriptedRandom(std::function<int32_t()> source);
// Convenience: returns the given values in turn, then repeats the last one.
void setScriptedRandomValues(std::vector<int32_t> values);
void clearScriptedRandom();
