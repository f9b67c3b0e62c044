// The computer's move choice over a fixed set of positions: request 1 of evaluateMove, timed per
// request and per scored candidate, with a count of heap allocations in the timed loop.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <utility>
#include <vector>

#include "engine/Dice.h"
#include "engine/Rules.h"
#include "evaluation/EvaluateMove.h"
#include "evaluation/LegalMoveGenerator.h"
#include "evaluation/MoveSearch.h"
#include "evaluation/PositionAnalysis.h"

namespace {
// Holds the running total behind allocs_per_request. Relaxed ordering is enough because no other
// data is published through it.
std::atomic<long> gAllocations{0};
}

// Replaces the global allocation function, so containers and other code linked into this program
// are counted too, and the default array form forwards here as well. A zero-size request becomes
// one byte, because malloc(0) may return null and would be taken for a failure.
void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the malloc above has to go back through free, so the delete forms are replaced
// together with new.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The two sides have counts of opposite sign. The board starts zeroed, so a row that position() is
// not given stays empty.
struct Request {
    SignedBoard board{};
    i16 die0 = 1, die1 = 1;
};

struct Variant {
    i16 flavor, placement;
    u8 dutchHitting;
};
constexpr Variant kBackgammon{kFlavorBackgammon, kStandardStart, 0};
constexpr Variant kZoraZezizo{kFlavorVodeVedadu, kAllOffStart, 0};
constexpr Variant kDutch{kFlavorDutchBackgammon, kAllOffStart, 255};

// Resets the whole record first, so that no rule of the group run before carries over. The 5 and 2
// equal the last two arguments that runRequest passes.
void useVariant(const Variant& v) {
    gRules = RulesRecord{};
    gRules.backgammonFlavor = v.flavor;
    gRules.piecePlacement = v.placement;
    gRules.dutchHittingRule = v.dutchHitting;
    gRules.skillLevel = 5;
    gRules.personality = 2;
}

// Counts are assigned, not added, so a row listed twice keeps its last count. Rows must be valid
// indices of the board.
Request position(std::initializer_list<std::pair<int, int>> entries, int die0, int die1) {
    Request r;
    for (auto [row, count] : entries)
        r.board[row] = static_cast<i16>(count);
    r.die0 = static_cast<i16>(die0);
    r.die1 = static_cast<i16>(die1);
    return r;
}

// Repeats one position for each roll, in the order given: two rolls yield two requests with equal
// boards and different dice.
std::vector<Request> withRolls(std::initializer_list<std::pair<int, int>> entries,
                               std::initializer_list<std::pair<int, int>> rolls) {
    std::vector<Request> out;
    for (auto [a, b] : rolls)
        out.push_back(position(entries, a, b));
    return out;
}

// Puts the roll both into the context and into the global dice, so that the two agree. The result
// stays in globals: runGroup reads bestMoves afterwards, and scoredCandidates continues from the
// state left here.
void runRequest(const Request& r) {
    EvalContext context;
    context.cubeValue = 1;
    context.die0 = r.die0;
    context.die1 = r.die1;
    context.openingFlag = 0; // the book stays off: every roll is searched
    gDice[0].value = r.die0;
    gDice[1].value = r.die1;
    // Follows the 255 for true, 0 for false convention: a roll of 4, 4 gives 255 and 6, 5 gives 0.
    gDoublesRolled = r.die0 == r.die1 ? 255 : 0;
    evaluateMove(EvalChooseMove, r.board, context, 1, 0, 5, 2);
}

// The candidates the main search of the last request scored: the generator replayed with the
// search's own rule (the most steps seen so far, or the last piece borne off).
long scoredCandidates(const Request& r) {
    // The replay reads gEvalBoardIn, gOwnRearRow and gPiecesLeftStart without setting them, so it
    // depends on this run having come directly before.
    runRequest(r);
    // A double is played as four steps: 4, 4 fills all four gStepDie entries with 4, while 6, 5
    // gives two steps and the entries 6, 5, 0, 0.
    const i16 steps = r.die0 == r.die1 ? 4 : 2;
    gStepDie[1] = r.die0;
    gStepDie[2] = r.die1;
    gStepDie[3] = gStepDie[4] = steps == 4 ? r.die0 : 0;
    gStepsPlayed = steps;
    // Own pieces count negative, so -1 in row 26 means one piece to enter. The cap keeps the
    // number within the steps of this roll.
    i16 onBar = static_cast<i16>(-gEvalBoardIn[26]);
    if (onBar > steps) onBar = steps;
    // Pieces that must enter take the first steps. With one of them, step 1 starts at
    // kBarEntryStep and steps 2 to 4 at gOwnRearRow.
    for (i16 k = 1; k <= 4; ++k)
        gStepFrom[k] = k <= onBar ? kBarEntryStep : gOwnRearRow;
    // The generator's state has to be cleared before the first call; a gGenDone still at -1 would
    // end the loop at once with a count of zero.
    gDiceSwapped = gGenDone = gLastCandidatePips = 0;
    gCandidateReady = 0;
    gHitPass = 0;
    long n = 0;
    i16 mostSteps = 0;
    while (gGenDone != -1) {
        // Set again before each call, because the test for the last piece borne off below reads
        // the value that the call leaves.
        gOwnPiecesOnBoard = gPiecesLeftStart[1];
        gHitInHome = 0;
        nextCandidate(r.die0, r.die1);
        // A call can return without a finished candidate; 255 marks one that is ready to be
        // counted.
        if (gCandidateReady != 255) continue;
        // The maximum is raised before the comparison, so a candidate that sets a new maximum
        // counts itself. Step counts 1, 2, 1 give n = 2: the first counts because nothing longer
        // had been seen, the third does not unless it leaves no own piece.
        if (gStepsPlayed > mostSteps) mostSteps = gStepsPlayed;
        if (gStepsPlayed >= mostSteps || gOwnPiecesOnBoard == 0) ++n;
    }
    return n;
}

// Runs one group in a fixed order: set the rules, count candidates, count allocations, then time.
// The candidate pass has already evaluated each request once, so allocations made just on first
// use fall before the allocation count begins. The requests must not be empty, since the last
// counter divides by their number.
void runGroup(benchmark::State& state, const Variant& variant, const std::vector<Request>& requests) {
    useVariant(variant);
    long candidates = 0;
    for (const Request& r : requests)
        candidates += scoredCandidates(r);
    // Allocations of the requests themselves, outside the benchmark's own bookkeeping.
    const long allocationsBefore = gAllocations.load();
    for (const Request& r : requests)
        runRequest(r);
    const long allocations = gAllocations.load() - allocationsBefore;
    // One iteration covers the whole group, so the reported time is that of all its requests
    // together; the counters below break it down.
    for (auto _ : state) {
        for (const Request& r : requests)
            runRequest(r);
        // Makes the compiler treat the result as used, so the evaluations cannot be dropped as
        // dead work.
        benchmark::DoNotOptimize(bestMoves[0].total);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["requests"] = static_cast<double>(requests.size());
    state.counters["candidates"] = static_cast<double>(candidates);
    // The rate flag divides by the measured time and the invert flag takes the reciprocal, giving
    // seconds per request. Ten iterations of 21 requests in 0.021 s are 10000 per second, shown as
    // 0.0001 s.
    state.counters["per_request"] =
        benchmark::Counter(iterations * static_cast<double>(requests.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_candidate"] =
        benchmark::Counter(iterations * static_cast<double>(candidates),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The allocations come from the single untimed pass above, so the number of iterations does
    // not enter here.
    state.counters["allocs_per_request"] =
        static_cast<double>(allocations) / static_cast<double>(requests.size());
}

// Each side adds up to 15 pieces. At namespace scope the list's backing array lives as long as the
// list itself, so it can be passed on repeatedly.
const std::initializer_list<std::pair<int, int>> kStart = {{24, -2}, {13, -5}, {8, -3}, {6, -5},
                                                           {1, 2},   {12, 5},  {17, 3}, {19, 5}};

// With b running up to a, each roll occurs once whatever the order of its dice: 6 doubles and 15
// mixed rolls, 21 requests.
void BM_OpeningRolls(benchmark::State& state) {
    std::vector<Request> requests;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= a; ++b)
            requests.push_back(position(kStart, a, b));
    runGroup(state, kBackgammon, requests);
}

// Two positions with six rolls each make 12 requests. In the first, most occupied rows hold a
// single piece and the two sides are interleaved.
void BM_ContactManyBlots(benchmark::State& state) {
    const auto rolls = {std::pair{6, 5}, {3, 1}, {4, 4}, {2, 1}, {6, 6}, {5, 2}};
    std::vector<Request> requests =
        withRolls({{24, -1}, {22, -1}, {20, -1}, {18, -1}, {16, -1}, {14, -2}, {12, -1}, {10, -1},
                   {9, -1},  {7, -1},  {6, -2},  {5, -1},  {3, -1},  {1, 1},   {2, 1},   {4, 1},
                   {8, 1},   {11, 1},  {13, 1},  {15, 1},  {17, 1},  {19, 2},  {21, 2},  {23, 3}},
                  rolls);
    // Here the negative side has a piece in row 26, the row from which scoredCandidates takes the
    // pieces that must enter first.
    for (Request r : withRolls({{26, -1},
                                {23, -1},
                                {21, -2},
                                {17, -1},
                                {13, -4},
                                {11, -1},
                                {8, -2},
                                {6, -2},
                                {4, -1},
                                {27, 1},
                                {3, 1},
                                {5, 1},
                                {10, 1},
                                {12, 2},
                                {15, 1},
                                {19, 3},
                                {20, 2},
                                {22, 2},
                                {24, 1}},
                               rolls))
        requests.push_back(r);
    runGroup(state, kBackgammon, requests);
}

// Fifteen single pieces stand on fifteen different rows, and all opposing pieces are in row 27, so
// none of them blocks a row from 1 to 24. The double adds four steps to that spread.
void BM_WorstSpreadForOneOne(benchmark::State& state) {
    runGroup(state, kBackgammon,
             {position({{24, -1},
                        {22, -1},
                        {20, -1},
                        {18, -1},
                        {16, -1},
                        {14, -1},
                        {12, -1},
                        {10, -1},
                        {9, -1},
                        {8, -1},
                        {7, -1},
                        {6, -1},
                        {5, -1},
                        {4, -1},
                        {3, -1},
                        {27, 15}},
                       1, 1)});
}

// The negative side stands wholly in rows 1 to 6. In the second position it has 13 pieces left and
// faces an opposing pair on row 3.
void BM_BearOff(benchmark::State& state) {
    const auto rolls = {std::pair{6, 6}, {2, 1}, {5, 4}, {3, 3}, {6, 1}};
    std::vector<Request> requests = withRolls(
        {{6, -3}, {5, -3}, {4, -3}, {3, -2}, {2, -2}, {1, -2}, {19, 4}, {20, 3}, {22, 4}, {24, 4}}, rolls);
    for (Request r :
         withRolls({{6, -4}, {5, -3}, {4, -2}, {2, -3}, {1, -1}, {3, 2}, {19, 3}, {20, 3}, {21, 3}, {23, 4}},
                   rolls))
        requests.push_back(r);
    runGroup(state, kBackgammon, requests);
}

// The first position has all pieces still in rows 25 and 0, matching the all-off start of this
// variant; the second has part of them entered. Five rolls each make 10 requests.
void BM_ZoraZezizo(benchmark::State& state) {
    const auto rolls = {std::pair{6, 5}, {1, 2}, {3, 3}, {4, 2}, {6, 6}};
    std::vector<Request> requests = withRolls({{25, -15}, {0, 15}}, rolls);
    for (Request r : withRolls({{25, -6},
                                {24, -2},
                                {22, -2},
                                {20, -1},
                                {18, -2},
                                {13, -1},
                                {9, -1},
                                {0, 7},
                                {1, 1},
                                {3, 2},
                                {5, 2},
                                {7, 1},
                                {11, 2}},
                               rolls))
        requests.push_back(r);
    runGroup(state, kZoraZezizo, requests);
}

// Built like the group before, from an all-off start and a partly entered position, but with the
// hitting rule switched on by the variant. Four rolls each make 8 requests.
void BM_Dutch(benchmark::State& state) {
    const auto rolls = {std::pair{6, 5}, {2, 1}, {4, 4}, {5, 3}};
    std::vector<Request> requests = withRolls({{25, -15}, {0, 15}}, rolls);
    for (Request r : withRolls({{25, -3},
                                {23, -2},
                                {20, -3},
                                {16, -1},
                                {14, -2},
                                {11, -1},
                                {9, -3},
                                {0, 4},
                                {2, 1},
                                {4, 1},
                                {8, 2},
                                {10, 1},
                                {12, 3},
                                {15, 1},
                                {17, 2}},
                               rolls))
        requests.push_back(r);
    runGroup(state, kDutch, requests);
}

} // namespace

// The unit applies to the time columns; the per_request and per_candidate counters stay in
// seconds.
BENCHMARK(BM_OpeningRolls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactManyBlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstSpreadForOneOne)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BearOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoraZezizo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dutch)->Unit(benchmark::kMicrosecond);
