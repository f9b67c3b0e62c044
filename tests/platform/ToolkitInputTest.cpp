// The router as the toolkit feeds it: real key and mouse events sent to the widgets of a window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <vector>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/WindowRecords.h"
#include "platform/Windows.h"

namespace {

// Sends real Qt mouse and key events straight to the widgets of one window and checks which
// handler slot the router calls. QApplication::sendEvent works synchronously, so hits, keys and
// content clicks are in the vectors as soon as the helper returns. Menu actions are queued
// instead, and the close box is checked after a loop run too, so those tests run the loop before
// looking. The fixture builds a window with a button and a check box for every test and removes it
// afterwards.
std::vector<DialogEvent> gEvents;
std::vector<MenuEvent> gChoices;
std::vector<Point> gClicks;

void onDialog() {
    gEvents.push_back(gDialogEvent);
}
void onMenu() {
    gChoices.push_back(gMenuEvent);
}
void onMouse() {
    gClicks.push_back(gMousePoint);
}

// Goes through the window's record to the Qt widget behind a control. Gives null when the control
// is not found, so tests check the result before relying on it.
QWidget* widgetOf(WindowNumber window, i16 id) {
    ControlRecord* c = findControl(findWindow(window), id);
    return c ? c->widget.data() : nullptr;
}

// The position is local to the widget. The events live on the stack, which is fine because
// sendEvent does not take them over.
void click(QWidget* widget, QPoint local, Qt::MouseButton buttonPressed = Qt::LeftButton) {
    QPointF global = widget->mapToGlobal(QPointF(local));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), global, buttonPressed, buttonPressed,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // On release the button named is the one that went up, while the set of buttons still down is
    // empty.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), global, buttonPressed, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Only the press is sent. The text is given by hand, since Qt does not derive it from the key code
// for an event built like this.
void key(QWidget* widget, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(widget, &press);
}

class ToolkitInputTest : public testing::Test {
  protected:
    void SetUp() override {
        gEvents.clear();
        gChoices.clear();
        gClicks.clear();
        gOnDialogHandler = onDialog;
        gOnMenuHandler = onMenu;
        gOnMouseHandler = onMouse;
        ASSERT_TRUE(createWindow(1, WindowKind::Document, Rect{40, 40, 240, 340}, "Board", true));
        createControl(1, 1, ControlKind::PushButton, Rect{170, 10, 190, 80}, "Roll");
        createControl(1, 9, ControlKind::CheckBox, Rect{150, 10, 168, 120}, "Plain box");
        // Kept for the tests that click or type beside the controls. It belongs to window 1 and is
        // valid only while that window exists. If the ASSERT above fails, this line is not reached
        // and the test body does not run.
        content = findWindow(1)->content;
    }
    void TearDown() override {
        disposeWindow(1);
        disposeMenu(101);
        gOnDialogHandler = gOnMenuHandler = gOnMouseHandler = nullptr;
        flushEvents();
    }
    QWidget* content = nullptr;
};

} // namespace

TEST_F(ToolkitInputTest, ButtonClicksBecomeHitsAndContentClicksGoToTheMouseSlot) {
    QWidget* roll = widgetOf(1, 1);
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->focusPolicy(), Qt::NoFocus) << "buttons take no keyboard focus";
    click(roll, QPoint(5, 5));
    ASSERT_EQ(gEvents.size(), 1u);
    EXPECT_EQ(gEvents[0].code, kEventControlHit);
    EXPECT_EQ(gEvents[0].id, 1);
    EXPECT_TRUE(gClicks.empty()) << "a click on a control is not a content click";

    click(widgetOf(1, 9), QPoint(3, 3));
    EXPECT_EQ(getControlValue(1, 9), 0) << "the plain box does not toggle itself";
    EXPECT_EQ(static_cast<QAbstractButton*>(widgetOf(1, 9))->isChecked(), false);

    // QPoint is horizontal first and Point vertical first, so (30, 20) arrives as {20, 30}. That
    // spot lies above both controls, which start 150 down.
    click(content, QPoint(30, 20));
    ASSERT_EQ(gClicks.size(), 1u);
    EXPECT_EQ(gClicks[0], (Point{20, 30}));
    EXPECT_FALSE(button()) << "the release was noted";

    disableControl(1, 1);
    gEvents.clear();
    click(roll, QPoint(5, 5));
    EXPECT_TRUE(gEvents.empty()) << "a disabled button cannot be hit";
}

TEST_F(ToolkitInputTest, KeysBecomeKeyEventsOrMenuCommands) {
    newMenu(101, "File");
    appendMenuItem(101, "Open", 'O');
    const i16 bar[] = {101};
    setWindowMenuBar(1, bar, 1);

    key(content, Qt::Key_N, Qt::ShiftModifier, "N");
    key(content, Qt::Key_Return, Qt::NoModifier, "\r");
    // Both keys carry the same text, so Enter can be told from Return only by the Qt key code.
    key(content, Qt::Key_Enter, Qt::KeypadModifier, "\r");
    key(content, Qt::Key_Left, Qt::NoModifier, "");
    key(content, Qt::Key_Shift, Qt::ShiftModifier, ""); // a modifier alone is no key
    // With Ctrl held the text is a control character: 15 for O and 24 for X. Ctrl counts as
    // Command, so O finds the Open item, while X has no item and stays a key.
    key(content, Qt::Key_O, Qt::ControlModifier, QString(QChar(15)));
    key(content, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, QString(QChar(24)));

    // Of seven presses the lone Shift is dropped and Ctrl-O goes to the menu slot, which leaves
    // five.
    ASSERT_EQ(gEvents.size(), 5u);
    EXPECT_EQ(gEvents[0].id, 'N');
    EXPECT_EQ(gEvents[0].extra, kShiftKey);
    EXPECT_EQ(gEvents[1].id, kReturnChar);
    EXPECT_EQ(gEvents[2].id, kEnterChar);
    EXPECT_EQ(gEvents[3].id, kLeftArrowChar);
    EXPECT_EQ(gEvents[4].id, 'x') << "with Command the key itself, not a control character";
    // Qt's Ctrl maps to the Command bit and Alt to the Option bit.
    EXPECT_EQ(gEvents[4].extra, kCmdKey | kOptionKey);
    ASSERT_EQ(gChoices.size(), 1u);
    EXPECT_EQ(gChoices[0].menu, 101);
    EXPECT_EQ(gChoices[0].item, 1);
}

TEST_F(ToolkitInputTest, CloseBoxIsTheProgramsToHandle) {
    findWindow(1)->frame->close();
    EXPECT_TRUE(windowExists(1));
    runEventLoopUntilIdle();
    bool closeSeen = false;
    // Searched rather than indexed, because other window events may arrive in the same run.
    for (const DialogEvent& e : gEvents)
        closeSeen = closeSeen || (e.code == kEventCloseBox && e.id == 1);
    EXPECT_TRUE(closeSeen);
}

namespace {
// Copies the event before the window goes, then disposes of it while the button's own mouse
// handling is still running.
void closeOnHit() {
    gEvents.push_back(gDialogEvent);
    disposeWindow(1);
}
} // namespace

TEST_F(ToolkitInputTest, AButtonMayCloseItsOwnWindow) {
    gOnDialogHandler = closeOnHit;
    click(widgetOf(1, 1), QPoint(5, 5));
    ASSERT_EQ(gEvents.size(), 1u);
    // The window record is gone at once, although its widgets live a little longer; the fixture's
    // content pointer must not be used from here on.
    EXPECT_FALSE(windowExists(1));
    runEventLoopUntilIdle(); // the widgets go once the toolkit is done with them
    EXPECT_EQ(frontWindow(), 0);
}

TEST_F(ToolkitInputTest, MenuCommandsArriveWithTheNextPass) {
    newMenu(101, "File");
    appendMenuItem(101, "-");
    appendMenuItem(101, "Open", 'O');
    const i16 bar[] = {101};
    setWindowMenuBar(1, bar, 1);
    QMenuBar* menuBar = findWindow(1)->menuBar;
    ASSERT_NE(menuBar, nullptr);
    ASSERT_EQ(menuBar->actions().size(), 1);
    QMenu* file = menuBar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 2) << "the separator is an action of its own";
    // Qt counts actions from 0 and menus count items from 1, so action 1 is item 2, Open.
    file->actions()[1]->trigger();
    EXPECT_TRUE(gChoices.empty()) << "not inside the menu's own code";
    runEventLoopUntilIdle();
    ASSERT_EQ(gChoices.size(), 1u);
    EXPECT_EQ(gChoices[0].item, 2);

    // Item 0 is the whole menu; the change has to show on the existing menu bar without setting
    // the bar again.
    disableMenuItem(101, 0);
    EXPECT_FALSE(menuBar->actions()[0]->isEnabled()) << "a disabled menu is greyed in the bar";
    checkMenuItem(101, 2, true);
    EXPECT_TRUE(file->actions()[1]->isChecked());
}
