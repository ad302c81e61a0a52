#include "app/ini_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

std::string CurrentDirectory() {
    // getcwd with a growing buffer: paths have no practical length limit.
    std::vector<char> buf(256);
    for (;;) {
        if (::getcwd(buf.data(), buf.size()) != nullptr)
            return std::string(buf.data());
        if (errno != ERANGE || buf.size() > (size_t{1} << 20))
            return {};
        buf.resize(buf.size() * 2);
    }
}

std::string JoinIniPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool IsReadableFile(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    // stat first, so that a device or FIFO is never opened at all.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The entry may have been swapped between stat and open.
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
        };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Names of the current directory's entries that equal the INI name
// regardless of case, the exact name excluded, in byte order.
std::vector<std::string> CaseVariants() {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir("."), &::closedir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        std::string_view name(entry->d_name);
        if (name != kIniFileName && EqualsIgnoringAsciiCase(name, kIniFileName))
            names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string FindReadableIniEntry() {
    const std::string exact(kIniFileName);
    if (IsReadableFile(exact))
        return exact;
    for (const std::string& name : CaseVariants())
        if (IsReadableFile(name))
            return name;
    return {};
}

std::string DefaultIniEntry() {
    const std::string exact(kIniFileName);
    struct stat st {};
    if (::lstat(exact.c_str(), &st) == 0)
        return exact;
    for (const std::string& name : CaseVariants())
        if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return name;
    return exact;
}
