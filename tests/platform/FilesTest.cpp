/*
 * Checks reading, replacing and deleting files under HOME, and the helpers that split and join
 * paths. Failures are expected as distinct FileResult values. The write tests put a file in place
 * first and then write over it, once with success and once with a forced failure, to show that a
 * reader finds either the complete new contents or the complete old ones.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/Files.h"

namespace {

std::string inHome(const char* name) {
    return joinPath(std::getenv("HOME"), name);
}

} // namespace

TEST(FilesTest, ReadReportsPlainResults) {
    // The string starts with text in it to show that a failed read empties it and does not leave
    // stale contents behind.
    std::string contents = "left over";
    EXPECT_EQ(readWholeFile(inHome("missing"), contents), FileResult::NotFound);
    EXPECT_TRUE(contents.empty());
    EXPECT_EQ(readWholeFile(inHome("missing/deeper"), contents), FileResult::NotFound);
    EXPECT_EQ(readWholeFile(std::getenv("HOME"), contents), FileResult::IsFolder);

    // The length is passed because a plain C string would end at the NUL, after one byte.
    std::string bytes("a\0b\r\nc", 6);
    ASSERT_EQ(writeFileAtomically(inHome("f"), bytes), FileResult::Ok);
    EXPECT_EQ(readWholeFile(inHome("f"), contents), FileResult::Ok);
    EXPECT_EQ(contents, bytes) << "bytes come back exactly, NUL and CR included";

    // The size limit is inclusive: 6 bytes fail under a limit of 5 and pass under 6.
    EXPECT_EQ(readWholeFile(inHome("f"), contents, 5), FileResult::TooLarge);
    EXPECT_TRUE(contents.empty());
    EXPECT_EQ(readWholeFile(inHome("f"), contents, 6), FileResult::Ok);

    ASSERT_EQ(writeFileAtomically(inHome("empty"), ""), FileResult::Ok);
    EXPECT_EQ(readWholeFile(inHome("empty"), contents), FileResult::Ok);
    EXPECT_TRUE(contents.empty());
}

TEST(FilesTest, WriteReplacesTheOldFileAndKeepsItsMode) {
    std::string path = inHome("settings");
    ASSERT_EQ(writeFileAtomically(path, "first"), FileResult::Ok);
    // The new contents replace the old file, so its mode has to be carried over on purpose. 0600
    // differs from the usual default mode, which makes a lost mode visible.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(writeFileAtomically(path, "second"), FileResult::Ok);
    std::string contents;
    ASSERT_EQ(readWholeFile(path, contents), FileResult::Ok);
    EXPECT_EQ(contents, "second");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The count takes in whatever folderEntries lists in HOME, so it depends on the starting
    // contents of that folder as well as on this test.
    EXPECT_EQ(folderEntries(std::getenv("HOME")).size(), 4u) << "no temporary file is left beside it";
}

TEST(FilesTest, FailedWriteLeavesTheOldFile) {
    std::string path = inHome("game");
    ASSERT_EQ(writeFileAtomically(path, "the old game"), FileResult::Ok);

    // A file size limit makes the write fail half way, as a full disk would.
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which would end the test program by default. With the
    // signal ignored, the write call returns an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Lowering just the soft limit lets the process raise it again afterwards without special
    // rights.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    FileResult result = writeFileAtomically(path, std::string(5000, 'x'));
    // Limit and handler are restored before the result is judged, so neither the test's own output
    // nor later writes run under the 100-byte limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, FileResult::IOError);
    std::string contents;
    ASSERT_EQ(readWholeFile(path, contents), FileResult::Ok);
    EXPECT_EQ(contents, "the old game");
    for (const std::string& name : folderEntries(std::getenv("HOME")))
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;

    EXPECT_EQ(writeFileAtomically(inHome("no/such/folder/file"), "x"), FileResult::NotFound);
    EXPECT_EQ(writeFileAtomically(std::getenv("HOME"), "x"), FileResult::IsFolder);
}

TEST(FilesTest, PathHelpers) {
    struct Case {
        const char* path;
        const char* name;
        const char* parent;
    };
    // A closing slash is not part of the name, so "/a/b/" splits into "b" and "/a". A bare name
    // has "." as its parent, and an entry in the root keeps "/".
    const Case cases[] = {
        {"/a/b/c.txt", "c.txt", "/a/b"},
        {"/a/b/", "b", "/a"},
        {"c", "c", "."},
        {"/c", "c", "/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(parentFolderOf(c.path), c.parent) << c.path;
    }
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(deleteFile(inHome("nothing")), FileResult::NotFound);
}
