/*
 * Wraps POSIX file calls so that callers get a FileResult instead of errno, and adds path helpers
 * that work on the text alone. Reading enforces a size limit, and writing goes through a temporary
 * file that replaces the target only after its data has been flushed to disk. No state is kept
 * between calls.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

namespace {

FileResult resultOfErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileResult::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileResult::AccessDenied;
    case EISDIR:
        return FileResult::IsFolder;
    default:
        return FileResult::IOError;
    }
}

// One write may accept only part of the data, so the loop drops what was written and goes on with
// the rest. A call interrupted by a signal is repeated; on other errors errno is left for the
// caller.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

FileResult readWholeFile(std::string_view path, std::string& contents, size_t limit) {
    contents.clear();
    int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return resultOfErrno(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close() may overwrite errno.
        int e = errno;
        ::close(fd);
        return resultOfErrno(e);
    }
    // Opening a folder read-only succeeds on POSIX, so it has to be recognised here.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return FileResult::IsFolder;
    }
    // Rejects an oversized regular file before reading anything. A file of exactly limit bytes is
    // accepted.
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        return FileResult::TooLarge;
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            contents.clear();
            return e == EISDIR ? FileResult::IsFolder : FileResult::IOError;
        }
        if (n == 0) break;
        // Checked again while reading, because a file can grow after fstat and pipes or devices
        // report no useful size. The partial content is cleared, so a failed read never hands back
        // half a file.
        if (contents.size() + static_cast<size_t>(n) > limit) {
            ::close(fd);
            contents.clear();
            return FileResult::TooLarge;
        }
        contents.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return FileResult::Ok;
}

FileResult writeFileAtomically(std::string_view path, std::string_view contents) {
    std::string target(path);
    struct stat old {};
    bool hadOld = ::stat(target.c_str(), &old) == 0;
    if (hadOld && S_ISDIR(old.st_mode)) return FileResult::IsFolder;

    // The temporary file sits beside the target so that the rename stays on one file system.
    std::string temp = target + ".tmp-XXXXXX";
    // mkstemp writes the unique name into temp itself and creates the file readable by its owner
    // only. The mode is therefore set afterwards: the old file's bits when there was one,
    // otherwise 0644.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return resultOfErrno(errno);
    ::fchmod(fd, hadOld ? (old.st_mode & 07777) : 0644);

    // The data must reach the disk before the rename; otherwise a crash could leave the target
    // name on an incomplete file.
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // Closing can report a late write error, which must stop the rename. An earlier error is kept
    // in preference to this one.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    // The rename is the only step that changes the target, so after a failure just the temporary
    // file has to go.
    if (!ok) {
        ::unlink(temp.c_str());
        return error == ENOSPC || error == EFBIG || error == EIO || error == 0 ? FileResult::IOError
                                                                               : resultOfErrno(error);
    }
    return FileResult::Ok;
}

FileResult deleteFile(std::string_view path) {
    std::string p(path);
    struct stat st {};
    // lstat looks at a symbolic link itself, so a link to a folder is removed as a link and not
    // refused as a folder.
    if (::lstat(p.c_str(), &st) != 0) return resultOfErrno(errno);
    if (S_ISDIR(st.st_mode)) return FileResult::IsFolder;
    if (::unlink(p.c_str()) != 0) return resultOfErrno(errno);
    return FileResult::Ok;
}

bool pathExists(std::string_view path) {
    struct stat st {};
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return ::stat(std::string(path).c_str(), &st) == 0;
}

bool isFolder(std::string_view path) {
    struct stat st {};
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isPlainFile(std::string_view path) {
    struct stat st {};
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string result(folder);
    // Adds a slash only where one is needed: "a" and "a/" joined with "b" both give "a/b", and an
    // empty folder gives just "b".
    if (!result.empty() && result.back() != '/') result += '/';
    result += name;
    return result;
}

std::string fileNameOf(std::string_view path) {
    // Trailing slashes are ignored, so "/a/b/" gives "b"; the root "/" has no last component and
    // gives an empty string.
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string parentFolderOf(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    size_t slash = path.rfind('/');
    // A bare name lies in the current folder, so "a" gives "."; "/a" gives "/" and "/a/b/" gives
    // "/a".
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::vector<std::string> folderEntries(std::string_view path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(std::string(path), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    // Directory order is unspecified, so sorting by bytes gives callers a stable result.
    std::sort(names.begin(), names.end());
    return names;
}
