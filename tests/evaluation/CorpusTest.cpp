// Checks the generator and the play-as-many-dice rule against every distinct legal final position
// of 500 standard-rules positions, produced independently.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "LegalMoveGeneratorTestSupport.h"
#include "engine/Dice.h"
#include "engine/Rules.h"
#include "evaluation/MoveSearch.h"

using namespace generator_test;

namespace {

using Row28 = std::array<int, 28>;

// A JSON value as the corpus uses them: numbers, arrays, objects with string keys.
struct Json {
    enum Kind { Number, Array, Object, String } kind = Number;
    long number = 0;
    std::string text;
    std::vector<Json> items;       // array items, or object values
    std::vector<std::string> keys; // object keys
    // The search is linear and returns the first match, so a repeated key yields its earliest
    // value. The pointer refers into items and holds only while that vector is unchanged. A
    // missing key, or a value that is not an object and so has no keys, gives null.
    const Json* get(const std::string& key) const {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return &items[i];
        return nullptr;
    }
};

// A recursive-descent reader whose methods all advance the shared pos_. On false, the output may
// be partly filled and must not be used. It keeps only a reference to the text, so the string must
// outlive the reader.
class JsonReader {
  public:
    explicit JsonReader(const std::string& s) : s_(s) {}
    bool parse(Json& out) {
        if (!value(out)) return false;
        skip();
        // Only whitespace may follow the value, so trailing text makes the whole line unreadable.
        return pos_ == s_.size();
    }

  private:
    void skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
    }
    // On a mismatch only whitespace has been consumed, so the caller can go on to test for a
    // different character.
    bool eat(char c) {
        skip();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool value(Json& v) {
        skip();
        if (pos_ >= s_.size()) return false;
        const char c = s_[pos_];
        if (c == '[') return array(v);
        if (c == '{') return object(v);
        if (c == '"') {
            v.kind = Json::String;
            return string(v.text);
        }
        return number(v);
    }
    // Escapes are not interpreted: a backslash is an ordinary character and the next quote ends
    // the text.
    bool string(std::string& out) {
        if (!eat('"')) return false;
        while (pos_ < s_.size() && s_[pos_] != '"')
            out += s_[pos_++];
        return eat('"');
    }
    bool number(Json& v) {
        v.kind = Json::Number;
        skip();
        const size_t start = pos_;
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])))
            ++pos_;
        // Rejects no digits and a lone minus before std::stol, which would throw on them. Only
        // whole numbers are read: for 1.5 in an array the reader takes 1, then finds neither a
        // comma nor a closing bracket and fails.
        if (pos_ == start || (pos_ == start + 1 && s_[start] == '-')) return false;
        v.number = std::stol(s_.substr(start, pos_ - start));
        return true;
    }
    bool array(Json& v) {
        v.kind = Json::Array;
        eat('[');
        // An empty array has to return here, because the loop below demands a value before it
        // looks for the bracket.
        if (eat(']')) return true;
        do {
            v.items.emplace_back();
            if (!value(v.items.back())) return false;
        } while (eat(','));
        return eat(']');
    }
    // Each key is pushed together with its value, so keys[i] belongs to items[i]; Json::get
    // depends on that pairing.
    bool object(Json& v) {
        v.kind = Json::Object;
        eat('{');
        if (eat('}')) return true;
        do {
            std::string key;
            skip();
            if (!string(key) || !eat(':')) return false;
            v.keys.push_back(key);
            v.items.emplace_back();
            if (!value(v.items.back())) return false;
        } while (eat(','));
        return eat('}');
    }
    const std::string& s_;
    size_t pos_ = 0;
};

bool toRow28(const Json* j, Row28& out) {
    // Accepting null lets callers pass the result of Json::get straight in. A false return can
    // leave out partly written.
    if (j == nullptr || j->kind != Json::Array || j->items.size() != 28) return false;
    for (int i = 0; i < 28; ++i) {
        if (j->items[i].kind != Json::Number) return false;
        out[i] = static_cast<int>(j->items[i].number);
    }
    return true;
}

struct CorpusCase {
    int line = 0;
    Row28 board{};
    int die1 = 0, die2 = 0;
    // A set makes the comparison independent of order and folds different plays that reach the
    // same position into one entry.
    std::set<Row28> plays;
};

std::vector<CorpusCase> readCorpus() {
    std::ifstream in(std::string(QUORVANE_TEST_DATA) + "/standard-legal-plays.jsonl");
    std::vector<CorpusCase> cases;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so the number is the true line in the file,
        // which KnownDifference::line refers to.
        ++n;
        if (line.empty()) continue;
        Json j;
        CorpusCase c;
        c.line = n;
        const Json* dice = nullptr;
        const Json* plays = nullptr;
        // The order of the tests matters: dice and plays are looked up inside the condition, and
        // each is dereferenced only after its own null check. An unreadable line fails the test,
        // but reading goes on with the next one.
        if (!JsonReader(line).parse(j) || j.kind != Json::Object || !toRow28(j.get("board"), c.board) ||
            (dice = j.get("dice")) == nullptr || dice->items.size() != 2 ||
            (plays = j.get("plays")) == nullptr) {
            ADD_FAILURE() << "unreadable corpus line " << n;
            continue;
        }
        c.die1 = static_cast<int>(dice->items[0].number);
        c.die2 = static_cast<int>(dice->items[1].number);
        for (const Json& p : plays->items) {
            Row28 r{};
            if (!toRow28(&p, r)) ADD_FAILURE() << "unreadable play on line " << n;
            c.plays.insert(r);
        }
        cases.push_back(c);
    }
    return cases;
}

Row28 toRow28(const Board& b) {
    Row28 r{};
    for (int i = 0; i < 28; ++i)
        r[i] = b.rows[i];
    return r;
}

// The final positions the computer may choose from: the candidates the search lists, that is those
// with the most steps seen so far and, at the end, the most pips.
std::set<Row28> playablePositions(const Board& start, i16 die1, i16 die2) {
    const std::vector<Candidate> all = enumerate(start, die1, die2);
    i16 mostSteps = 0;
    i16 mostPips = 0;
    // Holds pointers into all, which must not change while they are in use.
    std::vector<const Candidate*> listed;
    for (const Candidate& c : all) {
        mostSteps = std::max(mostSteps, c.steps);
        mostPips = std::max(mostPips, c.pips);
        // The step limit is a running one, so a shorter candidate met before a longer one stays
        // listed. The pip filter below uses the final maximum: a one-step play of 1 pip listed
        // first is dropped once a two-step play of 7 pips has been seen.
        if (c.steps >= mostSteps) listed.push_back(&c);
    }
    std::set<Row28> out;
    for (const Candidate* c : listed)
        if (c->pips >= mostPips) out.insert(toRow28(c->after));
    return out;
}

std::string show(const Row28& r) {
    std::string s;
    for (int i = 0; i < 28; ++i)
        s += (i ? "," : "") + std::to_string(r[i]);
    return s;
}

// Where the generator deliberately plays differently from the standard rules. A candidate that
// bears off the last own piece is accepted at once with the steps it used, and the enumeration goes
// on with that step count, so a longer play that also bears off everything (hitting on the way) is
// not offered when it only appears in the other die order.
struct KnownDifference {
    int line;
    const char* reason;
};
// Keyed by line number, so inserting or removing corpus lines above an entry means renumbering it.
const KnownDifference kKnownDifferences[] = {
    {10, "6-1, last piece on row 3: 3/off is taken at once; 3/2* 2/off (hitting) is not offered"},
};

bool ownPiecesLeft(const Row28& r) {
    // Row 26 is included, so a piece on the bar counts as left; rows 0 and 27 belong to the
    // opponent.
    for (int i = 1; i <= 26; ++i)
        if (r[i] < 0) return true;
    return false;
}

TEST(CorpusTest, GeneratorFindsExactlyTheStandardLegalPositions) {
    setRulesBackgammon();
    // Cleared after setRulesBackgammon, so these values hold whatever that call sets.
    gRules.fiveMaxOnRow = 0;
    gRules.exactBearOff = 0;
    gRules.exactBearOffInMoves = 0;
    gRules.dutchHittingRule = 0;

    const std::vector<CorpusCase> cases = readCorpus();
    // Stops here if the file is missing or short, since comparing no cases would otherwise pass.
    ASSERT_EQ(cases.size(), 500u);
    int mismatches = 0;
    std::set<int> knownSeen;
    for (const CorpusCase& c : cases) {
        Board start;
        for (int i = 0; i < 28; ++i)
            start.rows[i] = static_cast<i16>(c.board[i]);
        const std::set<Row28> ours =
            playablePositions(start, static_cast<i16>(c.die1), static_cast<i16>(c.die2));
        if (ours == c.plays) continue;

        const KnownDifference* known = nullptr;
        for (const KnownDifference& k : kKnownDifferences)
            if (k.line == c.line) known = &k;
        std::string detail;
        // Stays true only while every position found on just one side has no own pieces left. The
        // two sets differ at this point, so at least one position is examined.
        bool allBorneOff = true;
        for (const Row28& r : ours) {
            if (c.plays.count(r)) continue;
            detail += "\n  only ours:   " + show(r);
            allBorneOff = allBorneOff && !ownPiecesLeft(r);
        }
        for (const Row28& r : c.plays) {
            if (ours.count(r)) continue;
            detail += "\n  only corpus: " + show(r);
            allBorneOff = allBorneOff && !ownPiecesLeft(r);
        }
        // Being listed is not enough: a known line is excused only if all its differing positions
        // are fully borne off. Any other difference there still counts as a mismatch.
        if (known != nullptr && allBorneOff) {
            knownSeen.insert(c.line);
            continue;
        }
        ++mismatches;
        ADD_FAILURE() << "line " << c.line << " dice " << c.die1 << "-" << c.die2 << " board "
                      << show(c.board) << detail;
    }
    EXPECT_EQ(mismatches, 0);
    // An entry that no longer differs fails too, so the list cannot keep outdated exceptions.
    for (const KnownDifference& k : kKnownDifferences)
        EXPECT_TRUE(knownSeen.count(k.line))
            << "known difference no longer differs: line " << k.line << " (" << k.reason << ")";
}

// The plays the search lists for the computer are legal standard plays too.
Row28 replay(const Row28& start, const ScoredMove& m) {
    Row28 w = start;
    // Steps are numbered from 1, so the loop includes m.steps itself.
    for (int k = 1; k <= m.steps; ++k) {
        const ScoredStep& s = m.step[k];
        // Own pieces are negative, so adding 1 lifts one off the row: -2 becomes -1.
        w[s.from] += 1;
        // A destination of 29 means borne off; it lies outside the 28 rows and must not be used as
        // an index.
        if (s.to == 29) continue;
        // A single opponent piece is hit: the row goes from 1 to 0, the opponent's bar gains one,
        // and the arriving piece then makes the row -1.
        if (w[s.to] == 1) {
            w[s.to] = 0;
            w[27] += 1;
        }
        w[s.to] -= 1;
    }
    return w;
}

TEST(CorpusTest, SearchListsOnlyStandardLegalPlays) {
    setRulesBackgammon();
    gRules.fiveMaxOnRow = 0;
    gRules.exactBearOff = 0;
    gRules.exactBearOffInMoves = 0;
    gRules.dutchHittingRule = 0;
    int listed = 0;
    for (const CorpusCase& c : readCorpus()) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        // The search is called directly here and not through evaluateMove, so the test fills both
        // board copies itself.
        for (int i = 0; i < 28; ++i) {
            gEvalBoardIn[i] = static_cast<i16>(c.board[i]);
            gEvalBoardBefore[i] = static_cast<i16>(c.board[i]);
        }
        gDice[0].value = static_cast<i16>(c.die1);
        gDice[1].value = static_cast<i16>(c.die2);
        gFullAnalysis = -1;
        analysePosition(5);
        searchMoves(static_cast<i16>(c.die1), static_cast<i16>(c.die2), 0, 5, 2, 1);
        bool known = false;
        for (const KnownDifference& k : kKnownDifferences)
            known = known || k.line == c.line;
        for (const ScoredMove* list : {bestMovesDisplay, bestMoves}) {
            // The first slot must be empty exactly when the corpus has no legal play for the roll.
            EXPECT_EQ(list[0].total == kNoMoveTotal, c.plays.empty());
            for (int i = 0; i < kBestMoveSlots; ++i) {
                if (list[i].total == kNoMoveTotal) continue;
                ++listed;
                const Row28 after = replay(c.board, list[i]);
                // Known lines still take part in the empty-slot check and the count; only the
                // membership check is skipped for them.
                if (!known) {
                    EXPECT_TRUE(c.plays.count(after)) << "slot " << i << ": " << show(after);
                }
            }
        }
    }
    // Guards against passing with nothing checked, as would happen with an unreadable corpus or
    // empty lists.
    EXPECT_GT(listed, 1000);
}

} // namespace
