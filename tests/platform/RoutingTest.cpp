// Windows, controls, menus and the event router, driven by injected input on the offscreen platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Alerts.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/Windows.h"

namespace {

// Queues made-up clicks, keys and window events, runs the event loop, and compares what reached
// the handler slots with what is expected. The fixture points the dialog, menu and raw slots at
// small recorders, which copy the router's global event into file-level vectors because the next
// event overwrites that global. A typical test makes windows and controls, injects input, runs the
// loop, and then reads the vectors, often through a filter by event code. The vectors, slots and
// windows outlive a single test, so the fixture resets them around every test. Nested delivery and
// mouse drags are tested with handlers of their own, modal loops with a window command handler.
struct Seen {
    i32 code;
    // The meaning depends on the code: a control number for a hit, the character for a key, the
    // window number for a close box.
    i32 id;
    // For key events this holds the modifier bits that came with the key.
    i32 extra;
    WindowNumber window;
    // Read while the handler runs, because currentKeyModifiers() answers for the event being
    // routed and would say something else after the loop.
    u16 modifiersHeld;
};

std::vector<Seen> gSeen;
std::vector<MenuEvent> gMenus;
// Holds copies taken before recordRaw changes anything, so a swallowed key is still listed here
// with its original kind.
std::vector<EventRecord> gRaw;
// When set, recordRaw consumes Return key-downs. Auto-key repeats of Return still pass, since the
// test there is for kKeyDown.
bool gSwallowReturn = false;

void recordDialog() {
    gSeen.push_back(
        {gDialogEvent.code, gDialogEvent.id, gDialogEvent.extra, gDialogEvent.window, currentKeyModifiers()});
}
void recordMenu() {
    gMenus.push_back(gMenuEvent);
}
// The raw slot may edit gRawEvent in place: turning it into a null event tells the router to drop
// it. The copy has to be pushed first, or gRaw would hold the null event instead of the key.
void recordRaw() {
    gRaw.push_back(gRawEvent);
    if (gSwallowReturn && gRawEvent.what == kKeyDown && (gRawEvent.message & 0xFF) == kReturnChar)
        gRawEvent.what = kNullEvent;
}

// Only the events of the given codes (the platform may add activation events of its own).
std::vector<Seen> seenOf(std::initializer_list<i32> codes) {
    // Order of arrival is kept, so tests may index the result. A code given twice in the list
    // would yield its events twice.
    std::vector<Seen> out;
    for (const Seen& s : gSeen)
        for (i32 c : codes)
            if (s.code == c) out.push_back(s);
    return out;
}

class RoutingTest : public testing::Test {
  protected:
    // The recorders are installed before the queue is emptied, so anything the idle run still
    // delivers lands in gSeen. That is why gSeen is cleared a second time at the end.
    void SetUp() override {
        gSeen.clear();
        gMenus.clear();
        gRaw.clear();
        gSwallowReturn = false;
        gOnDialogHandler = recordDialog;
        gOnMenuHandler = recordMenu;
        gOnRawEventHandler = recordRaw;
        // Left empty here; the drag test installs its own mouse handler.
        gOnMouseHandler = nullptr;
        flushEvents();
        runEventLoopUntilIdle();
        gSeen.clear();
    }
    // Runs after a failed ASSERT too, so a test that stops halfway leaves no window, menu, handler
    // or held modifier to the next one.
    void TearDown() override {
        // A fixed list, whether or not the test made these windows. A test using another number
        // must dispose of its window itself, as the one with window 255 does.
        for (WindowNumber n : {1, 2, 6, 222, 229, 250})
            disposeWindow(n);
        for (i16 id : {101, 102, 103, 115})
            disposeMenu(id);
        gOnDialogHandler = gOnMenuHandler = gOnRawEventHandler = gOnMouseHandler = nullptr;
        clearHeldModifiersForTesting();
        flushEvents();
    }
    // Rect is top, left, bottom, right, so the content is 200 high and 300 wide, and the button
    // rects further down (170 to 190) lie near its lower edge. ASSERT_TRUE returns from the
    // enclosing function, so this helper has to be void.
    void board() {
        ASSERT_TRUE(createWindow(1, WindowKind::Document, Rect{40, 40, 240, 340}, "Board", true));
    }
};

} // namespace

TEST_F(RoutingTest, ClickOnAControlReachesTheDialogSlot) {
    board();
    createControl(1, 1, ControlKind::PushButton, Rect{170, 10, 190, 80}, "Roll");
    createControl(1, 13, ControlKind::PushButton, Rect{170, 90, 190, 160}, "Done");
    createControl(1, 4, ControlKind::PushButton, Rect{170, 170, 190, 240}, "Double");
    // One control is hidden and another disabled, so that both reasons for refusing a click are
    // tried beside a button that works.
    hideControl(1, 13);
    disableControl(1, 4);
    injectControlClick(1, 1);
    injectControlClick(1, 13); // hidden: cannot be hit
    injectControlClick(1, 4);  // disabled: cannot be hit
    injectControlClick(1, 77); // no such control
    runEventLoopUntilIdle();
    auto hits = seenOf({kEventControlHit});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, 1);
    EXPECT_EQ(hits[0].window, 1);

    showControl(1, 13);
    enableControl(1, 4);
    EXPECT_TRUE(isControlVisible(1, 13));
    // Neither change is an event; the clicks refused earlier are gone and do not turn into hits
    // now that the controls can be used.
    EXPECT_TRUE(isControlEnabled(1, 4));
    // A press and release over the button is a click on it as well.
    injectMouseDown(1, Point{180, 100});
    injectControlClick(1, 4);
    runEventLoopUntilIdle();
    hits = seenOf({kEventControlHit});
    // gSeen was not cleared in between, so the hit on Roll is still entry 0 and the two new ones
    // follow it.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].id, 13);
    EXPECT_EQ(hits[2].id, 4);
    ASSERT_FALSE(gRaw.empty());
    EXPECT_EQ(gRaw.back().what, kMouseDown) << "the raw slot sees the mouse-down first";
}

TEST_F(RoutingTest, ControlsKeepTheirOwnBehaviour) {
    ASSERT_TRUE(createWindow(222, WindowKind::MovableModal, Rect{0, 0, 300, 400}, "Preferences", true));
    createControl(222, 9, ControlKind::CheckBox, Rect{10, 10, 28, 200}, "Cube");
    createControl(222, 24, ControlKind::AutoToggleCheckBox, Rect{30, 10, 48, 200}, "Sound");
    // The group is made before its buttons, because embedControl needs it as the container.
    createControl(222, 19, ControlKind::RadioGroup, Rect{50, 10, 120, 200}, "");
    for (i16 id = 20; id <= 22; ++id) {
        // Each button is 18 high with a step of 20: button 20 spans 50 to 68, button 21 spans 70
        // to 88 and button 22 spans 90 to 108.
        createControl(
            222, id, ControlKind::RadioButton,
            Rect{static_cast<i16>(50 + (id - 20) * 20), 10, static_cast<i16>(68 + (id - 20) * 20), 200},
            "who");
        embedControl(222, id, 19);
    }
    // A group's value is the 1-based position of the selected button, so 1 selects button 20. The
    // buttons must be embedded by then for the position to mean one of them.
    setControlValue(222, 19, 1);
    createControl(222, 55, ControlKind::Popup, Rect{130, 10, 155, 200}, "Skill");
    const std::string_view levels[] = {"Beginner", "-", "Expert"};
    setPopupItems(222, 55, levels, 3);
    setControlValue(222, 55, 1);
    createControl(222, 3, ControlKind::Tabs, Rect{160, 10, 200, 300}, "");
    const std::string_view tabs[] = {"Rules", "Moves", "Sound", "Other"};
    setTabTitles(222, 3, tabs, 4);
    // The last three numbers are the starting value 5 and the range 0 to 9.
    createControl(222, 70, ControlKind::Slider, Rect{210, 10, 230, 200}, "", 5, 0, 9);

    injectControlClick(222, 9);
    injectControlClick(222, 24);
    injectControlClick(222, 22);
    // For controls with a choice of values the extra argument is the value picked: item 3 of the
    // popup, tab 4, and 42 on the slider, which is beyond its maximum on purpose.
    injectControlClick(222, 55, 3);
    injectControlClick(222, 3, 4);
    injectControlClick(222, 70, 42);
    runEventLoopUntilIdle();

    EXPECT_EQ(getControlValue(222, 9), 0) << "a plain check box waits for the program";
    EXPECT_EQ(getControlValue(222, 24), 1) << "a self-toggling box toggles";
    // Button 22 is the third one embedded, so the group reads 3 and button 20, selected at first,
    // falls back to 0.
    EXPECT_EQ(getControlValue(222, 19), 3) << "the group holds the position of its selected button";
    EXPECT_EQ(getControlValue(222, 20), 0);
    EXPECT_EQ(getControlValue(222, 22), 1);
    // Item 2 is the separator, so Expert is 3 rather than 2.
    EXPECT_EQ(getControlValue(222, 55), 3) << "separators count as items";
    EXPECT_EQ(getControlValue(222, 3), 4);
    EXPECT_EQ(getControlValue(222, 70), 9) << "a slider stays in its range";
    auto hits = seenOf({kEventControlHit});
    std::vector<i32> ids;
    for (const Seen& s : hits)
        ids.push_back(s.id);
    // Hits arrive in the order of the clicks, and a radio click reports the button (22), not its
    // group (19).
    EXPECT_EQ(ids, (std::vector<i32>{9, 24, 22, 55, 3, 70}));

    // Setting a button from the program keeps the group in step as a click does: the group moves
    // to position 2 and button 22 is switched off.
    setControlValue(222, 21, 1);
    EXPECT_EQ(getControlValue(222, 19), 2);
    EXPECT_EQ(getControlValue(222, 22), 0);
    // Hiding a container hides what is embedded in it.
    hideControl(222, 19);
    EXPECT_FALSE(isControlVisible(222, 21));
    gSeen.clear();
    // Button 21 was not hidden itself; the click must fail because its container is hidden.
    injectControlClick(222, 21);
    runEventLoopUntilIdle();
    EXPECT_TRUE(seenOf({kEventControlHit}).empty());

    setControlTitle(222, 9, "Doubling cube");
    EXPECT_EQ(getControlTitle(222, 9), "Doubling cube");
}

TEST_F(RoutingTest, KeysCarryTheirModifiersAndPassTheRawSlotFirst) {
    board();
    // Shift, no modifier, and Option with Control: none of these includes Command, so the keys go
    // to the dialog slot and not to the menus.
    injectKey('n', kShiftKey);
    injectKey(' ');
    injectKey('x', kOptionKey | kControlKey);
    runEventLoopUntilIdle();
    auto keys = seenOf({kEventKey});
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].id, 'n');
    EXPECT_EQ(keys[0].extra, kShiftKey);
    EXPECT_EQ(keys[0].modifiersHeld, kShiftKey) << "the handler sees Shift held while it runs";
    EXPECT_EQ(keys[1].id, ' ');
    EXPECT_EQ(keys[2].extra, kOptionKey | kControlKey);
    EXPECT_EQ(keys[0].window, 1);
    ASSERT_EQ(gRaw.size(), 3u);
    EXPECT_EQ(gRaw[0].what, kKeyDown);
    // The character sits in the low byte of the message, so the rest is masked off before
    // comparing.
    EXPECT_EQ(gRaw[0].message & 0xFF, static_cast<uint32_t>('n'));
    EXPECT_EQ(gRaw[0].modifiers, kShiftKey);

    // A consumed key goes no further; a held key repeats as auto-key events.
    gSeen.clear();
    gSwallowReturn = true;
    injectKey(kReturnChar);
    // The third argument marks a repeat, which reaches the raw slot as kAutoKey. recordRaw
    // swallows key-downs alone, so this one goes through.
    injectKey(kReturnChar, 0, true);
    runEventLoopUntilIdle();
    keys = seenOf({kEventKey});
    ASSERT_EQ(keys.size(), 1u) << "only the auto-key repeat came through";
    EXPECT_EQ(gRaw.back().what, kAutoKey);

    // While no event is routed the test override tells what is held.
    setHeldModifiersForTesting(kCmdKey | kOptionKey);
    EXPECT_EQ(currentKeyModifiers(), kCmdKey | kOptionKey);
    clearHeldModifiersForTesting();
}

TEST_F(RoutingTest, CommandKeysChooseEnabledMenuItems) {
    board();
    newMenu(101, "File");
    // Menu items are counted from 1 with the separator included: here Open is item 2 and Quit is
    // item 3.
    appendMenuItem(101, "-");
    appendMenuItem(101, "Open", 'O');
    appendMenuItem(101, "Quit", 'Q');
    newMenu(103, "Game");
    appendMenuItem(103, "New Game", 'N');
    // The last argument links submenu 115 by number, which works although that menu is made only
    // afterwards.
    appendMenuItem(103, "Skill", 0, 115);
    newMenu(115, "Skill");
    appendMenuItem(115, "Expert", 'E');
    // Menu 115 is left out of the bar. Its command key can be found only by following the Skill
    // item of menu 103.
    const i16 bar[] = {101, 103};
    setWindowMenuBar(1, bar, 2);

    // Letter case and an added Shift do not matter for the match: 'o' finds the item with 'O', and
    // 'N' with Shift still finds New Game.
    injectKey('o', kCmdKey);
    injectKey('N', kCmdKey | kShiftKey);
    injectKey('e', kCmdKey);
    runEventLoopUntilIdle();
    ASSERT_EQ(gMenus.size(), 3u);
    EXPECT_EQ(gMenus[0].menu, 101);
    EXPECT_EQ(gMenus[0].item, 2) << "the separator counts as item 1";
    EXPECT_EQ(gMenus[1].menu, 103);
    EXPECT_EQ(gMenus[1].item, 1);
    EXPECT_EQ(gMenus[2].menu, 115) << "submenus are searched too";
    EXPECT_TRUE(seenOf({kEventKey}).empty());

    gMenus.clear();
    disableMenuItem(101, 2);
    // Item 0 stands for the menu as a whole, so New Game is blocked without being disabled itself.
    disableMenuItem(103, 0);
    injectKey('o', kCmdKey);
    injectKey('n', kCmdKey);
    // A direct choice obeys the same rules as a command key: the one in disabled menu 103 is
    // dropped, while Quit, item 3 of menu 101, arrives.
    injectMenuChoice(103, 1);
    injectMenuChoice(101, 3);
    runEventLoopUntilIdle();
    ASSERT_EQ(gMenus.size(), 1u);
    EXPECT_EQ(gMenus[0].item, 3);
    EXPECT_EQ(seenOf({kEventKey}).size(), 2u) << "a command key without an item is an ordinary key";
}

TEST_F(RoutingTest, MenusCountEnableAndCheckItems) {
    newMenu(102, "Edit");
    appendMenuItem(102, "Undo", 'Z');
    appendMenuItem(102, "-");
    appendMenuItem(102, "Preferences", ',');
    EXPECT_EQ(countMenuItems(102), 3);
    EXPECT_FALSE(isMenuItemEnabled(102, 2)) << "a separator is a disabled item";
    // Enabling a separator has no effect, so it can never be chosen.
    enableMenuItem(102, 2);
    EXPECT_FALSE(isMenuItemEnabled(102, 2));

    disableMenuItem(102, 1);
    EXPECT_FALSE(isMenuItemEnabled(102, 1));
    // Disabling item 1 leaves the menu itself enabled; the two states are kept apart.
    EXPECT_TRUE(isMenuItemEnabled(102, 0));
    disableMenuItem(102, 0);
    EXPECT_FALSE(isMenuItemEnabled(102, 0));
    EXPECT_FALSE(chooseMenuItem(102, 3)) << "nothing of a disabled menu can be chosen";
    // Item 1 was switched off both by itself and through its menu, so both have to be enabled
    // before it can be chosen.
    enableMenuItem(102, 0);
    enableMenuItem(102, 1);
    EXPECT_TRUE(chooseMenuItem(102, 1));

    checkMenuItem(102, 3, true);
    EXPECT_TRUE(isMenuItemChecked(102, 3));
    checkMenuItem(102, 3, false);
    EXPECT_FALSE(isMenuItemChecked(102, 3));

    // The list goes from Undo, separator, Preferences to separator, Preferences, so Preferences
    // moves from 3 to 2 and takes its command key along.
    deleteMenuItem(102, 1);
    EXPECT_EQ(countMenuItems(102), 2);
    EXPECT_EQ(getMenuItemText(102, 2), "Preferences") << "later items move up";
    EXPECT_EQ(getMenuItemCommandKey(102, 2), ',');
    // The number is the item to insert after, so 0 puts Redo at the top.
    insertMenuItem(102, "Redo", 0);
    EXPECT_EQ(getMenuItemText(102, 1), "Redo");
    EXPECT_EQ(getMenuItemText(102, 9), "") << "items beyond the end are empty";
    EXPECT_FALSE(chooseMenuItem(102, 9));
    // No menu 999 exists; the calls answer false and 0 instead of failing.
    EXPECT_FALSE(chooseMenuItem(999, 1));
    EXPECT_EQ(countMenuItems(999), 0);
}

TEST_F(RoutingTest, TheLayerKeepsItsOwnFrontWindow) {
    board();
    ASSERT_TRUE(createWindow(2, WindowKind::Document, Rect{60, 60, 160, 260}, "Note pad", false));
    EXPECT_EQ(frontWindow(), 1) << "a hidden window is not in front";
    showWindow(2);
    EXPECT_EQ(frontWindow(), 2);
    ASSERT_TRUE(createWindow(222, WindowKind::MovableModal, Rect{0, 0, 100, 200}, "Dialog", true));
    EXPECT_EQ(frontWindow(), 222);
    // Front to back the order is now 1, 222, 2, which decides who comes forward in the next steps.
    selectWindow(1);
    EXPECT_EQ(frontWindow(), 1);
    hideWindow(1);
    EXPECT_EQ(frontWindow(), 222) << "hiding gives the front to the window behind";
    disposeWindow(222);
    EXPECT_EQ(frontWindow(), 2);
    // Showing window 1 again puts it in front of window 2, and the drawer checks below rely on
    // that.
    showWindow(1);

    // A drawer never takes the front, not even when clicked.
    ASSERT_TRUE(createWindow(6, WindowKind::Drawer, Rect{0, 0, 200, 80}, "", false));
    // The drawer is made hidden and gets its parent window and edge before it is toggled open.
    setDrawerParent(6, 1, DrawerEdge::Right);
    toggleDrawer(6);
    EXPECT_TRUE(isDrawerOpen(6));
    injectMouseDown(6, Point{5, 5});
    runEventLoopUntilIdle();
    EXPECT_EQ(frontWindow(), 1);
    toggleDrawer(6);
    EXPECT_FALSE(isDrawerOpen(6));

    // A click in a window behind brings it to the front.
    injectMouseDown(2, Point{5, 5});
    runEventLoopUntilIdle();
    EXPECT_EQ(frontWindow(), 2);
    // Keys go to the front window.
    injectKey('p');
    runEventLoopUntilIdle();
    auto keys = seenOf({kEventKey});
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].window, 2);
}

TEST_F(RoutingTest, CloseBoxAndWindowEventsBecomeDialogEvents) {
    board();
    injectCloseBox(1);
    injectMouseEnteredWindow(1);
    // Posted draws wait in the same queue as the input, so the three events come out in the order
    // they were put in.
    postDrawContent(1);
    runEventLoopUntilIdle();
    // Filtering by code leaves out activation events, which would upset the count and the indexes.
    auto events = seenOf({kEventCloseBox, kEventMouseWindow, kEventDrawContent});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, kEventCloseBox);
    EXPECT_EQ(events[0].id, 1);
    EXPECT_TRUE(windowExists(1)) << "the program decides what a close box does";
    EXPECT_EQ(events[1].code, kEventMouseWindow);
    EXPECT_EQ(events[2].code, kEventDrawContent);

    gSeen.clear();
    // No loop pass follows: the handler has run by the time the call returns.
    deliverDialogEvent(kEventPosted, 100, 0, 0);
    ASSERT_EQ(gSeen.size(), 1u) << "a posted event is delivered at once";
    EXPECT_EQ(gSeen[0].code, kEventPosted);
    EXPECT_EQ(gSeen[0].id, 100);
    gOnDialogHandler = nullptr;
    deliverDialogEvent(kEventPosted, 100, 0, 0);
    injectControlClick(1, 1);
    runEventLoopUntilIdle();
    EXPECT_EQ(gSeen.size(), 1u) << "an empty slot drops its events";
}

// A handler that posts an event while handling a control hit and then reads its own event again.
TEST_F(RoutingTest, ANestedDeliveryGivesTheOuterEventBack) {
    board();
    createControl(1, 7, ControlKind::PushButton, Rect{170, 10, 190, 80}, "Pips");
    // The lambda captures nothing, so it converts to the plain function pointer the slot holds.
    // Posted events enter this same handler again, but their code is not a control hit, so the
    // nesting stops at one level.
    gOnDialogHandler = [] {
        if (gDialogEvent.code == kEventControlHit) {
            deliverDialogEvent(kEventPosted, 100, 0, 0);
            deliverDialogEvent(kEventPosted, 102, 0, 0);
        }
        // Recording comes after the nested calls on purpose. The nested events are listed first
        // (100, 102), and the hit is recorded correctly only if each delivery restored
        // gDialogEvent when it finished.
        recordDialog();
    };
    injectControlClick(1, 7);
    runEventLoopUntilIdle();
    auto events = seenOf({kEventControlHit, kEventPosted});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].id, 100);
    EXPECT_EQ(events[1].id, 102);
    EXPECT_EQ(events[2].code, kEventControlHit);
    EXPECT_EQ(events[2].id, 7);
    EXPECT_EQ(events[2].window, 1);
    EXPECT_EQ(gDialogEvent.code, kEventControlHit) << "the outermost event stays, as before";
}

TEST_F(RoutingTest, CheckEventsLeavesUserInputQueued) {
    board();
    createControl(1, 1, ControlKind::PushButton, Rect{170, 10, 190, 80}, "Roll");
    injectControlClick(1, 1);
    injectKey('r');
    // The queued click and key are neither delivered nor removed, and the result 0 says that
    // nothing was handled.
    EXPECT_EQ(checkEvents(), 0);
    EXPECT_TRUE(gSeen.empty());
    EXPECT_EQ(pendingEventCount(), 2);
    flushEvents();
    EXPECT_EQ(pendingEventCount(), 0) << "flushing discards pending input";
    runEventLoopUntilIdle();
    EXPECT_TRUE(seenOf({kEventControlHit, kEventKey}).empty());
}

namespace {
std::vector<Point> gDragPath;
// Tracks a drag from inside the mouse slot by polling, which is what keeps the loop pass busy
// until the button is released.
void dragHandler() {
    gDragPath.push_back(gMousePoint);
    EXPECT_EQ(gMouseWindow, 1);
    while (stillDown()) {
        Point p;
        // getMouse is read with window 1 as the current port, so its points can be compared with
        // those injected into that window.
        setPortWindow(1);
        getMouse(p);
        // Polling may return the same point several times; repeats are skipped so that the path
        // does not depend on how often the loop turns.
        if (gDragPath.back() != p) gDragPath.push_back(p);
    }
    // Once stillDown() is false the loop body does not run again, so the point of the release has
    // to be fetched here.
    Point last;
    getMouse(last);
    gDragPath.push_back(last);
}
} // namespace

TEST_F(RoutingTest, MouseDownInContentTracksTheDrag) {
    board();
    gOnMouseHandler = dragHandler;
    gDragPath.clear();
    // After the point come the modifiers (0) and the click count; the 2 makes this a double click
    // and shows up in gClickCount.
    injectMouseDown(1, Point{50, 60}, 0, 2);
    injectMouseMove(1, Point{55, 70});
    injectMouseMove(1, Point{60, 80});
    injectMouseUp(1, Point{61, 82});
    injectKey('k'); // typed during the drag: it waits until the drag is over
    // A single pass, not a run until idle: the handler uses up the moves and the release within
    // it, and the key must still be pending afterwards.
    runEventLoopPass(0);
    // One point from the mouse-down, two from the moves and one from the release make four.
    ASSERT_EQ(gDragPath.size(), 4u);
    EXPECT_EQ(gDragPath[0], (Point{50, 60}));
    EXPECT_EQ(gDragPath[1], (Point{55, 70}));
    EXPECT_EQ(gDragPath[2], (Point{60, 80}));
    EXPECT_EQ(gDragPath[3], (Point{61, 82}));
    EXPECT_EQ(gClickCount, 2);
    EXPECT_EQ(pendingEventCount(), 1);
    EXPECT_FALSE(button());

    // A dialog window's content does not reach the mouse slot.
    gDragPath.clear();
    ASSERT_TRUE(createWindow(222, WindowKind::MovableModal, Rect{0, 0, 100, 200}, "Dialog", true));
    injectMouseDown(222, Point{10, 10});
    injectMouseUp(222, Point{10, 10});
    runEventLoopUntilIdle();
    EXPECT_TRUE(gDragPath.empty());
}

namespace {
// Passed to modalHandler as its data pointer, so the handler knows which loop to end and where to
// log the commands.
struct ModalState {
    WindowNumber window = 0;
    std::vector<uint32_t> commands;
};
// Returning true means the command is taken. The two closing commands end the loop, 5 is taken
// without ending it, and anything else is left for the router to pass on.
bool modalHandler(uint32_t command, void* data) {
    auto* state = static_cast<ModalState*>(data);
    state->commands.push_back(command);
    // A four-character code needs four characters, so "ok" is padded with two blanks; the controls
    // must be given the same padding.
    if (command == fourCharCode("ok  ") || command == fourCharCode("not!")) {
        quitAppModalLoopForWindow(state->window);
        return true;
    }
    return command == 5;
}
} // namespace

TEST_F(RoutingTest, AppModalLoopAnswersReturnAndEscapeAndIgnoresOtherWindows) {
    board();
    createControl(1, 1, ControlKind::PushButton, Rect{170, 10, 190, 80}, "Roll");
    // Every row is one way to end the dialog from the keyboard, with the command that the handler
    // should receive for it.
    struct Case {
        const char* what;
        u8 key;
        u16 modifiers;
        uint32_t expected;
    };
    const Case cases[] = {
        {"Return", kReturnChar, 0, fourCharCode("ok  ")},
        {"Enter", kEnterChar, 0, fourCharCode("ok  ")},
        {"Escape", kEscapeChar, 0, fourCharCode("not!")},
        {"Command-period", '.', kCmdKey, fourCharCode("not!")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(createWindow(229, WindowKind::MovableModal, Rect{0, 0, 120, 300}, "Name", false));
        createControl(229, 1, ControlKind::PushButton, Rect{80, 200, 100, 280}, "OK");
        createControl(229, 2, ControlKind::PushButton, Rect{80, 100, 100, 180}, "Cancel");
        createControl(229, 3, ControlKind::EditText, Rect{20, 20, 40, 280}, "");
        // Return and Enter press the default button, Escape and Command-period the cancel button.
        // What reaches the handler is the command number of that button, so both settings are
        // needed.
        setWindowDefaultButton(229, 1);
        setWindowCancelButton(229, 2);
        setControlCommandId(229, 1, fourCharCode("ok  "));
        setControlCommandId(229, 2, fourCharCode("not!"));
        // A fresh state in every turn, so that the count of one command below belongs to this key
        // alone.
        ModalState state;
        state.window = 229;
        installWindowCommandHandler(229, modalHandler, &state);
        gSeen.clear();
        gRaw.clear();
        injectControlClick(1, 1); // another window: ignored while the loop runs
        // Input is queued before the loop starts, because the call below does not return until a
        // command has ended the loop. The closing key comes last, after the text has been typed.
        injectText("Ann");
        injectKey(c.key, c.modifiers);
        runAppModalLoopForWindow(229);
        EXPECT_FALSE(isModalLoopRunning()) << c.what;
        ASSERT_EQ(state.commands.size(), 1u) << c.what;
        EXPECT_EQ(state.commands[0], c.expected) << c.what;
        EXPECT_EQ(getControlTitle(229, 3), "Ann") << c.what << ": typed keys reach the edit text";
        EXPECT_TRUE(seenOf({kEventControlHit, kEventKey}).empty()) << c.what;
        EXPECT_TRUE(gRaw.empty()) << c.what << ": the raw slot is not called inside the loop";
        EXPECT_TRUE(windowExists(229)) << c.what << ": the window stays for the caller to read";
        // The window must go before the next turn creates 229 again.
        disposeWindow(229);
    }

    // A command the handler does not take goes on to the dialog slot as a hit.
    ASSERT_TRUE(createWindow(250, WindowKind::MovableModal, Rect{0, 0, 120, 300}, "Dice", false));
    createControl(250, 1, ControlKind::PushButton, Rect{80, 200, 100, 280}, "OK");
    createControl(250, 7, ControlKind::BevelButton, Rect{10, 10, 30, 50}, "5");
    createControl(250, 8, ControlKind::BevelButton, Rect{10, 60, 30, 100}, "6");
    setControlCommandId(250, 1, fourCharCode("ok  "));
    setControlCommandId(250, 7, 5);
    setControlCommandId(250, 8, 6);
    setWindowDefaultButton(250, 1);
    ModalState state;
    state.window = 250;
    installWindowCommandHandler(250, modalHandler, &state);
    gSeen.clear();
    injectControlClick(250, 7);
    // The handler takes 5 but refuses 6, so button 8 is the one that turns up as a dialog hit.
    injectControlClick(250, 8);
    injectKey(kEscapeChar); // no cancel button: nothing
    // This key ends the loop; the Escape before it does not, since no cancel button is set here.
    injectKey(kReturnChar);
    runAppModalLoopForWindow(250);
    EXPECT_EQ(state.commands, (std::vector<uint32_t>{5, 6, fourCharCode("ok  ")}));
    auto hits = seenOf({kEventControlHit});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, 8);
}

TEST_F(RoutingTest, EditTextsTakeTypedKeysButNotReturn) {
    ASSERT_TRUE(createWindow(255, WindowKind::MovableModal, Rect{0, 0, 120, 300}, "Comment", true));
    createControl(255, 3, ControlKind::EditText, Rect{20, 20, 40, 280}, "ab");
    EXPECT_EQ(getKeyboardFocus(255), 3) << "the first edit text takes the focus";
    // The field starts as "ab"; typing gives "abcé", Backspace removes the whole accented letter,
    // and 'd' makes "abcd".
    injectText("cé");
    injectKey(kBackspaceChar);
    injectKey('d');
    injectKey(kReturnChar);
    runEventLoopUntilIdle();
    EXPECT_EQ(getControlTitle(255, 3), "abcd");
    auto keys = seenOf({kEventKey});
    // The characters and the Backspace were used up by the field, so just the Return is left for
    // the dialog slot.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].id, kReturnChar);
    // Window 255 is not in the fixture's list, so it is disposed of here.
    disposeWindow(255);
}

TEST_F(RoutingTest, WindowsOwnTheirPortsAndRecords) {
    board();
    GWorldPtr port = windowPort(1);
    ASSERT_NE(port, nullptr);
    // The port has its own coordinates: 40 to 240 by 40 to 340 on the screen becomes 200 high and
    // 300 wide, starting at 0, 0.
    EXPECT_EQ(gworldBounds(port), (Rect{0, 0, 200, 300}));
    setPortWindow(1);
    EXPECT_EQ(currentPortWindow(), 1);
    rgbForeColor(RGBColor{65535, 0, 0});
    paintRect(Rect{0, 0, 10, 10});
    flushWindow(1);
    EXPECT_EQ(pixelAt(port, 5, 5), (RGBColor{65535, 0, 0}));
    // The order is width, then height, while Rect is top, left, bottom, right, hence 250 before
    // 400 in the bounds.
    sizeWindow(1, 400, 250);
    EXPECT_EQ(gworldBounds(windowPort(1)), (Rect{0, 0, 250, 400}));
    EXPECT_EQ(pixelAt(windowPort(1), 5, 5), (RGBColor{65535, 0, 0})) << "resizing keeps the pixels";
    // 350 across and 220 down lies outside the old 300 by 200 area, so this pixel is new and must
    // be white.
    EXPECT_EQ(pixelAt(windowPort(1), 350, 220), kWhiteColor);
    setWindowTitle(1, "Quorvane");
    EXPECT_EQ(getWindowTitle(1), "Quorvane");
    Rect content = getWindowContentRect(1);
    EXPECT_EQ(content.width(), 400);
    EXPECT_EQ(content.height(), 250);
    newMenu(101, "File");
    const i16 bar[] = {101};
    setWindowMenuBar(1, bar, 1);
    EXPECT_EQ(getWindowContentRect(1), content) << "a menu bar does not move the content";
    // Here the horizontal position comes first: 100 becomes the left edge and 120 the top.
    moveWindow(1, 100, 120);
    EXPECT_EQ(getWindowContentRect(1).left, 100);
    EXPECT_EQ(getWindowContentRect(1).top, 120);

    // Window 1 is still the current port when it is disposed of, which is the case the getGWorld
    // check is about.
    disposeWindow(1);
    EXPECT_EQ(windowPort(1), nullptr);
    EXPECT_EQ(getGWorld(), nullptr) << "the disposed window's port is no longer current";
    EXPECT_FALSE(controlExists(1, 1));
    setControlValue(1, 1, 1); // calls on a missing window do nothing
    showWindow(1);
    EXPECT_EQ(frontWindow(), 0);

    // Alerts never block the offscreen platform; their text is plain.
    resetAlertsForTesting();
    showAlert("<b>not bold</b>");
    EXPECT_EQ(alertCountForTesting(), 1);
    EXPECT_EQ(lastAlertTextForTesting(), "<b>not bold</b>");
    setAlertAnswerForTesting(2);
    // The result is the 1-based button number. With two buttons 2 is valid and means No; the 3 set
    // below has no button and gives 1.
    EXPECT_EQ(showQuestionAlert("Sure?", "Yes", "No"), 2);
    setAlertAnswerForTesting(3);
    EXPECT_EQ(showQuestionAlert("Sure?", "Yes", "No"), 1) << "an answer without its button is the default";
}
