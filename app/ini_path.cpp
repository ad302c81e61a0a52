/*
 * Looks for the INI file in the current directory, the exact name first and then a spelling that
 * differs in case. FindReadableIniEntry wants a regular file that opens for reading, while
 * DefaultIniEntry settles on a name even when nothing is there yet.
 */
#include "app/ini_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "tui/filedialog/directory_reader.h"

std::string CurrentDirectory() {
    // getcwd with a growing buffer: paths have no practical length limit.
    std::vector<char> buf(256);
    for (;;) {
        if (::getcwd(buf.data(), buf.size()) != nullptr)
            return std::string(buf.data());
        // ERANGE means the buffer was too small. It doubles from 256 bytes; the last try is with 2
        // MiB, then the result is empty.
        if (errno != ERANGE || buf.size() > (size_t{1} << 20))
            return {};
        buf.resize(buf.size() * 2);
    }
}

std::string JoinIniPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    // An empty dir leaves the name relative, and "/" gets no second slash.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool IsReadableFile(const std::string& path) {
    // c_str() would end at an embedded NUL, and a different file would be tested.
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    // stat first, so that a device or FIFO is never opened at all.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // O_NONBLOCK keeps the open from waiting for a writer should a FIFO have taken the file's
    // place.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The entry may have been swapped between stat and open.
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

std::string FindReadableIniEntry() {
    const std::string exact(kIniFileName);
    if (IsReadableFile(exact))
        return exact;
    return FirstCaseVariant(".", kIniFileName,
                            [](const std::string& name) { return IsReadableFile(name); });
}

std::string DefaultIniEntry() {
    const std::string exact(kIniFileName);
    struct stat st {};
    // lstat does not follow links, so even a dangling link under the exact name is chosen before a
    // variant.
    if (::lstat(exact.c_str(), &st) == 0)
        return exact;
    const std::string variant = FirstCaseVariant(".", kIniFileName, [](const std::string& name) {
        struct stat info {};
        return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    });
    return variant.empty() ? exact : variant;
}
