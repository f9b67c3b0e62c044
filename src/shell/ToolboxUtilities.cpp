/*
 * Small helpers for pauses, the time of day, modifier keys, system answers and paths. The key and
 * file tests answer -1 for yes and 0 for no. gestaltValue answers from fixed values instead of
 * asking the system, and start-up derives its version settings from them.
 */
#include "shell/ToolboxUtilities.h"

#include <string>

#include "files/Preferences.h"
#include "platform/Events.h"
#include "platform/Files.h"

u8 gContextClickPending = 0;

namespace {
constexpr uint32_t selector(const char (&s)[5]) {
    return (uint32_t(u8(s[0])) << 24) | (uint32_t(u8(s[1])) << 16) | (uint32_t(u8(s[2])) << 8) | u8(s[3]);
}
} // namespace

void pauseSeconds(f32 seconds) {
    if (gGeneralPrefs.fastPlay) return;
    checkEvents();
    // 0.5 gives 500 milliseconds; the test keeps a negative value from being converted to an
    // unsigned number.
    if (seconds > 0) sleepMilliseconds(static_cast<uint32_t>(seconds * 1000.0f));
}

i32 secondsTodayAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

i32 secondsToday() {
    return secondsTodayAt(std::time(nullptr));
}

i16 modifierKeyDown(i16 key) {
    // A pending context click counts as key 12 being held, whatever the keyboard says.
    if (key == 12 && gContextClickPending) return -1;
    if (key != 8 && key != 9 && key != 11 && key != 12) return 0;
    // key is a bit number: 8 tests 0x100 and 12 tests 0x1000.
    return (currentKeyModifiers() & (1u << key)) != 0 ? -1 : 0;
}

i32 gestaltValue(uint32_t which) {
    if (which == selector("sysv")) return 0x1050;
    if (which == selector("sys1")) return 10;
    if (which == selector("sys2")) return 5;
    return 0;
}

i16 fileSpecExists(std::string_view path) {
    return !path.empty() && pathExists(path) ? -1 : 0;
}

i16 fileExists(std::string_view name, std::string_view folder) {
    if (name.empty()) return 0;
    return fileSpecExists(joinPath(folder, name));
}

Str255 fullPath(std::string_view path) {
    // A path over 253 bytes gives an empty text, not a shortened path that could name something
    // else.
    if (path.size() > 253) return Str255();
    return Str255(path);
}
