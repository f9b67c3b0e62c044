// Positions for the start-of-turn analysis tests, written as (row, signed count) pairs: own pieces
// negative, 25 own pieces not yet entered, 26 own bar, 27 opponent bar, 0 opponent not yet entered.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Position.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/PositionAnalysis.h"

namespace analysis_test {

struct Position {
    i16 rows[28] = {};
};

inline Position position(std::initializer_list<std::pair<int, int>> entries) {
    Position p;
    for (auto [row, count] : entries)
        p.rows[row] = static_cast<i16>(count);
    return p;
}

// The standard start: own 2 on 24, 5 on 13, 3 on 8, 5 on 6; the opponent's mirrored.
inline Position standardStart() {
    return position({{24, -2}, {13, -5}, {8, -3}, {6, -5}, {1, 2}, {12, 5}, {17, 3}, {19, 5}});
}

inline void load(const Position& p) {
    for (int r = 0; r < 28; ++r)
        gEvalBoardIn[r] = p.rows[r];
}

// Analyses p as the requests do: the full analysis asked for, at the given skill.
inline void analyse(const Position& p, i16 skill = 5, i16 fullAnalysis = -1) {
    load(p);
    gFullAnalysis = fullAnalysis;
    analysePosition(skill);
}

// A single-precision value written with the given number of decimals, for comparing with the
// rounded values a table gives.
inline std::string fixed(f32 value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

} // namespace analysis_test
