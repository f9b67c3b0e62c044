// The score of an ended game in every variant, the statistics it counts and the result sentence.
#include <algorithm>

#include "GameFixture.h"
#include "platform/Controls.h"
#include "platform/Windows.h"
#include "shell/StartUp.h"

namespace {

class Scores : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The names differ so that the result sentence shows which player it took as the winner.
        gGameState.names[0] = "Ann";
        gGameState.names[1] = "Bob";
    }
};

TEST_F(Scores, ScoreOfEveryVariant) {
    struct Case {
        const char* what;
        i16 flavor;
        // Pieces left out of a case end up in the tray, so a side's count here also decides how
        // many it has borne off.
        std::vector<Stack> stacks; // player 0 wins when none of its pieces are placed
        i16 cube;
        u8 drop, concession;
        i16 storedWinner, storedResult;
        i16 winner, result, points;
    };
    // Points are mostly result times cube: a gammon at cube 4 gives 2 * 4 = 8. Zora Zezizo instead
    // counts the loser's pieces not yet off, 15 - 6 = 9, and ignores the cube. The Jacoby rule
    // reduces a gammon to a single game while the cube is still at 1; at 2 it counts in full, 2 *
    // 2 = 4.
    const Case cases[] = {
        {"single game, cube 2", 1, {{1, 19, 14}}, 2, 0, 0, 0, 0, 0, 1, 2},
        {"gammon, cube 4", 1, {{1, 19, 15}}, 4, 0, 0, 0, 0, 0, 2, 8},
        {"backgammon: a piece in the winner's home", 1, {{1, 19, 14}, {1, 3, 1}}, 1, 0, 0, 0, 0, 0, 3, 3},
        {"backgammon: a piece on the bar", 1, {{1, 19, 14}, {1, 27, 1}}, 2, 0, 0, 0, 0, 0, 3, 6},
        {"computer wins a gammon", 1, {{0, 13, 15}}, 1, 0, 0, 0, 0, 1, 2, 2},
        {"computer wins a backgammon", 1, {{0, 20, 15}}, 1, 0, 0, 0, 0, 1, 3, 3},
        {"Shesh Besh: a piece on the bar", 5, {{1, 19, 14}, {1, 27, 1}}, 1, 0, 0, 0, 0, 0, 3, 3},
        {"Shesh Besh: in the winner's home only", 5, {{1, 19, 14}, {1, 3, 1}}, 1, 0, 0, 0, 0, 0, 2, 2},
        {"Nackgammon Jacoby, cube 1", 4, {{1, 19, 15}}, 1, 0, 0, 0, 0, 0, 1, 1},
        {"Nackgammon Jacoby, cube 2", 4, {{1, 19, 15}}, 2, 0, 0, 0, 0, 0, 2, 4},
        {"Dutch: no backgammons", 3, {{1, 19, 14}, {1, 3, 1}}, 1, 0, 0, 0, 0, 0, 2, 2},
        {"Zora Zezizo: 6 borne off", 2, {{1, 19, 9}}, 1, 0, 0, 0, 0, 0, 1, 9},
        {"Zora Zezizo: none off, in the winner's home", 2, {{1, 3, 15}}, 1, 0, 0, 0, 0, 0, 1, 15},
        {"European: no gammons", 6, {{1, 19, 15}}, 1, 0, 0, 0, 0, 0, 1, 1},
        {"double from 2 to 4 dropped", 1, {{0, 13, 15}, {1, 12, 15}}, 4, 255, 0, 1, 1, 1, 1, 2},
        {"concession of a gammon", 1, {{0, 13, 15}, {1, 12, 15}}, 2, 0, 255, 0, 2, 0, 2, 4},
    };
    for (const Case& c : cases) {
        // Brings in the variant's scoring rule and its gammon, backgammon and Jacoby settings, on
        // which the expected result depends.
        setRulesForFlavor(c.flavor);
        clearPosition();
        for (const Stack& s : c.stacks)
            placePieces(s.player, s.row, s.n);
        // Has to follow the placements: this moves the remaining pieces to the trays, and a full
        // tray is what makes a side the winner.
        fillTrays();
        gCube.value = c.cube;
        gGameState.endedByDrop = c.drop;
        gGameState.endedByConcession = c.concession;
        // The stored values matter only after a drop or a concession, when no tray is full. In the
        // other cases the board decides, as where the computer wins although 0 is stored.
        gGameState.winner = c.storedWinner;
        gGameState.result = c.storedResult;
        computeScore();
        EXPECT_EQ(gGameState.winner, c.winner) << c.what;
        EXPECT_EQ(gGameState.result, c.result) << c.what;
        EXPECT_EQ(gGameState.gamePoints, c.points) << c.what;
    }
}

TEST_F(Scores, UnknownScoringRulesAlertAndKeepThePoints) {
    // An unknown rule leaves the old points standing, so the 7 set here shows that nothing was
    // calculated.
    gRules.scoringRules = 3;
    gGameState.gamePoints = 7;
    setPosition({{1, 19, 15}});
    computeScore();
    EXPECT_EQ(gGameState.gamePoints, 7);
    ASSERT_EQ(gamefixture::gAlerts.size(), 1u);
    EXPECT_EQ(gamefixture::gAlerts[0], "No scoring rules for this game yet");
}

TEST_F(Scores, CountersByKind) {
    // Reads player 1's counter for a kind, so that the rows below can be checked in a loop.
    auto counter = [](const StatsRecord& r, i16 kind) -> i32 {
        switch (kind) {
        case 15:
            return r.pointsWon[1];
        case 16:
            return r.gamesWon[1];
        case 17:
            return r.gammonsWon[1];
        case 18:
            return r.backgammonsWon[1];
        case 19:
            return r.gamesConceded[1];
        case 20:
            return r.cubesDeclined[1];
        case 22:
            return r.aceDeuceRolls[1];
        case 23:
            return r.doublesRolled[1];
        case 24:
            return r.diceTotals[1];
        case 25:
            return r.firstRollsWon[1];
        }
        return 0;
    };
    struct Row {
        i16 kind;
        i32 added;
        bool inGame;
    };
    // Each kind is reported with the amount 5. Points, ace-deuce rolls and dice totals add the
    // amount, the others count one event. The flag tells whether the record of the current game
    // keeps the counter too.
    const Row rows[] = {{15, 5, true},  {16, 1, true}, {17, 1, false}, {18, 1, false}, {19, 1, false},
                        {20, 1, false}, {22, 5, true}, {23, 1, true},  {24, 5, true},  {25, 1, false}};
    for (bool twoHumans : {false, true}) {
        gGameState.twoHumanMode = twoHumans ? 255 : 0;
        for (const Row& row : rows) {
            // Every row starts from blank records, so a count can only come from the single call
            // that follows.
            gGameStats = gSessionStats = gRunningStats = gBlankStats;
            updateStats(1, row.kind, 5);
            EXPECT_EQ(counter(gGameStats, row.kind), row.inGame ? row.added : 0) << row.kind;
            EXPECT_EQ(counter(gSessionStats, row.kind), row.added) << row.kind;
            // Games between two humans count for the session but never enter the running totals.
            EXPECT_EQ(counter(gRunningStats, row.kind), twoHumans ? 0 : row.added) << row.kind;
            EXPECT_EQ(gSessionStats.pointsWon[0] + gSessionStats.gamesWon[0], 0);
        }
    }
    // Other kinds count nothing; nothing counts while the game is not counted.
    gGameState.twoHumanMode = 0;
    gGameStats = gSessionStats = gRunningStats = gBlankStats;
    updateStats(1, 21, 5);
    updateStats(1, 14, 5);
    // From here on the game is not counted, so even points, a kind that was counted above, must
    // leave no trace.
    gGameState.noStats = 255;
    updateStats(1, 15, 5);
    updateStats(2, 15, 5);
    for (i16 kind : {14, 15, 21})
        EXPECT_EQ(counter(gSessionStats, kind), 0);
}

TEST_F(Scores, EndedGameCountsForWinnerAndLoser) {
    gRules.scoringRules = kResultTimesCube;
    gRules.gammonsAllowed = 255;
    gRules.backgammonsAllowed = 255;
    setPosition({{1, 19, 15}});
    gCube.value = 4;
    computeScore();
    // Needs computeScore first, which supplies the winner, the result and the points that are
    // counted here: 2 for the gammon times cube 4 gives 8.
    updateGameStats();
    for (const StatsRecord* r : {&gGameStats, &gSessionStats, &gRunningStats}) {
        EXPECT_EQ(r->pointsWon[0], 8);
        EXPECT_EQ(r->gamesWon[0], 1);
    }
    // Gammons are kept for the session and the running totals but not in the record of a single
    // game.
    EXPECT_EQ(gGameStats.gammonsWon[0], 0);
    EXPECT_EQ(gSessionStats.gammonsWon[0], 1);
    EXPECT_EQ(gRunningStats.gammonsWon[0], 1);
    EXPECT_EQ(gSessionStats.backgammonsWon[0], 0);

    // A dropped double: the decliner counts a declined cube; a concession: a conceded game.
    gGameStats = gSessionStats = gRunningStats = gBlankStats;
    gGameState.endedByDrop = 255;
    gGameState.winner = 1;
    gGameState.result = 1;
    computeScore();
    updateGameStats();
    // The cube still stands at 4, but a declined double is scored at the value before it, so the
    // factor is 4 / 2 = 2.
    EXPECT_EQ(gGameState.cubeFactor, 2);
    EXPECT_EQ(gSessionStats.pointsWon[1], 2);
    EXPECT_EQ(gSessionStats.cubesDeclined[0], 1);
    EXPECT_EQ(gSessionStats.gamesConceded[0], 0);
    gGameState.endedByDrop = 0;
    // The score is not computed again: winner and result stay from the drop, and only the way the
    // game ended changes.
    gGameState.endedByConcession = 255;
    updateGameStats();
    EXPECT_EQ(gSessionStats.gamesConceded[0], 1);
}

TEST_F(Scores, ResultText) {
    struct Case {
        const char* what;
        i16 scoring, winner, result, points;
        u8 concession, drop, noStats;
        const char* text;
    };
    // The result picks #85, #86 or #87 for 1, 2 or 3. Under scoring 2 the result is not mentioned,
    // and under an unknown rule nothing stands between name and points, hence the two spaces. How
    // the game ended goes after the carriage return.
    const Case cases[] = {
        {"single game of one point", 1, 0, 1, 1, 0, 0, 0, "Ann #84 #85 #88 1 #89\r"},
        {"conceded gammon", 1, 0, 2, 8, 255, 0, 0, "Ann #84 #86 #88 8 #89\r#243"},
        {"dropped double, played on", 1, 1, 1, 2, 0, 255, 255, "Bob #84 #85 #88 2 #89\r#244 - #245"},
        {"backgammon", 1, 1, 3, 12, 0, 0, 0, "Bob #84 #87 #88 12 #89\r"},
        {"zora-zezizo count", 2, 0, 1, 9, 0, 0, 0, "Ann #264 9 #89\r"},
        {"no scoring rules", 3, 0, 1, 0, 0, 0, 0, "Ann  0 #89\r"},
    };
    for (const Case& c : cases) {
        gRules.scoringRules = c.scoring;
        gGameState.winner = c.winner;
        gGameState.result = c.result;
        gGameState.gamePoints = c.points;
        gGameState.endedByConcession = c.concession;
        gGameState.endedByDrop = c.drop;
        gGameState.noStats = c.noStats;
        EXPECT_EQ(buildGameResultText().str(), c.text) << c.what;
    }
    // A long name: the sentence is cut at 255 characters.
    gGameState.names[0] = std::string(250, 'x');
    gGameState.winner = 0;
    EXPECT_EQ(buildGameResultText().size(), 255u);
}

TEST_F(Scores, ResetClearsTheRunningTotals) {
    gRunningStats.pointsWon[0] = 12;
    gRunningStats.resetPending = 255;
    gSessionStats.pointsWon[0] = 3;
    resetStatsRecord();
    EXPECT_EQ(gRunningStats.pointsWon[0], 0);
    EXPECT_EQ(gRunningStats.resetPending, 0);
    EXPECT_EQ(gRunningStats.previousWinner, 0);
    // The reset touches the running totals only; the session keeps its points.
    EXPECT_EQ(gSessionStats.pointsWon[0], 3);
}

TEST_F(Scores, ResetShowsZeroOnlyInTheFieldsOfTheVariantsCounters) {
    constexpr WindowNumber kTotals = 240;
    struct Case {
        const char* what;
        u8 gammons, backgammons, aceDeuce;
        // Fields 34 to 39 are in neither list, so they must keep their text in every case.
        std::vector<i16> cleared; // beyond 26-29 and 40-45, always cleared
    };
    const Case cases[] = {
        {"no gammons, no backgammons, no ace-deuce", 0, 0, 0, {}},
        {"gammons and backgammons", 255, 255, 0, {30, 31, 32, 33}},
        {"ace-deuce only", 0, 0, 255, {46, 47}},
    };
    // The active dialog is a global, so it is put back at the end and does not go on naming a
    // window that has been disposed of.
    const i16 previousDialog = gActiveDialog;
    for (const Case& c : cases) {
        ASSERT_TRUE(createWindow(kTotals, WindowKind::MovableModal, Rect{0, 0, 300, 400}, "Totals", false));
        // Each field starts as 7, so one that was skipped can be told from one that was set to
        // zero.
        for (i16 id = 26; id <= 47; ++id)
            createControl(kTotals, id, ControlKind::StaticText, Rect{0, 0, 10, 10}, " 7");
        gActiveDialog = kTotals;
        gRules.gammonsAllowed = c.gammons;
        gRules.backgammonsAllowed = c.backgammons;
        gRules.aceDeuceRule = c.aceDeuce;
        gRunningStats.pointsWon[0] = 12;
        EXPECT_EQ(clearStatsFields(), 0);
        for (i16 id = 26; id <= 47; ++id) {
            const bool always = (id >= 26 && id <= 29) || (id >= 40 && id <= 45);
            const bool cleared =
                always || std::find(c.cleared.begin(), c.cleared.end(), id) != c.cleared.end();
            EXPECT_EQ(getControlTitle(kTotals, id).str(), cleared ? " 0" : " 7")
                << c.what << ", field " << id;
        }
        // Only the window shows zeros; the totals wait for OK.
        EXPECT_EQ(gRunningStats.pointsWon[0], 12) << c.what;
        // The next case creates a window with the same number, so this one has to go first.
        disposeWindow(kTotals);
    }
    gActiveDialog = previousDialog;
}

} // namespace
