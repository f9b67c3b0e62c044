// Test main: headless toolkit, silent audio, and a fresh temporary HOME with its own XDG folders
// for every test, so no test touches the real home folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Application.h"

namespace {

// Registered as a listener, so it also covers tests without a fixture; OnTestStart runs before a
// fixture's SetUp, which may therefore rely on HOME.
class TemporaryHome : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs a writable buffer.
        char* made = mkdtemp(pattern.data());
        if (made == nullptr) std::abort();
        home_ = made;
        std::filesystem::create_directories(home_ / ".local/share");
        std::filesystem::create_directories(home_ / ".config");
        std::filesystem::create_directories(home_ / ".cache");
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ / ".local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home_ / ".cache").c_str(), 1);
        // Left set, these could still point at folders outside the temporary home.
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("XDG_DESKTOP_DIR");
    }
    void OnTestEnd(const testing::TestInfo&) override {
        // The error_code overload keeps a failed removal from throwing.
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

private:
    std::filesystem::path home_;
};

}  // namespace

int main(int argc, char** argv) {
    // Set before initPlatformApplication, because the toolkit picks its display platform when it
    // starts.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LANG", "C.UTF-8", 1);
    testing::InitGoogleTest(&argc, argv);
    initPlatformApplication(argc, argv);
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new TemporaryHome);
    return RUN_ALL_TESTS();
}
