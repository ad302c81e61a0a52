#include "config/safe_replace.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel allows
constexpr int kMaxNameTries = 100;
constexpr size_t kMaxBaseInTempName = 200;  // stays well inside NAME_MAX

// Up to and including the last "/", or empty for a name in the current directory.
std::string DirectoryPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BasePart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at (it need not exist yet).
std::optional<std::string> ResolveLinks(const std::string& path, TFileSystem& fs) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (fs.Lstat(current, info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        const std::optional<std::string> link = fs.ReadLink(current);
        if (!link || link->empty()) {
            return std::nullopt;
        }
        current = (*link)[0] == '/' ? *link : DirectoryPart(current) + *link;
    }
    return std::nullopt;
}

std::string TempSuffix(int attempt) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) ^
                             (static_cast<unsigned long long>(now.tv_sec) << 20) ^
                             (static_cast<unsigned long long>(getpid()) << 40) ^
                             static_cast<unsigned long long>(attempt) * 0x9E3779B97F4A7C15ull;
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    for (int i = 0; i < 8; ++i) {
        suffix.push_back(kDigits[mix % 36]);
        mix /= 36;
    }
    return suffix;
}

bool WriteAll(TFileSystem& fs, int fd, std::string_view content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = fs.Write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A file of the new content beside the target, its metadata already set.
class TTempFile {
  public:
    explicit TTempFile(TFileSystem& fs) : fs_(fs) {}
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    ~TTempFile() {
        CloseQuietly();
        if (!path_.empty()) {
            fs_.Unlink(path_);
        }
    }

    bool Create(const std::string& directory, const std::string& base, mode_t mode) {
        const std::string stem = directory + "." + base.substr(0, kMaxBaseInTempName) + ".";
        for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
            std::string candidate = stem + TempSuffix(attempt);
            fd_ = fs_.CreateExclusive(candidate, mode);
            if (fd_ >= 0) {
                path_ = std::move(candidate);
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    // The owner is carried over where the OS lets us; the mode always.
    bool TakeOver(const struct stat& old) {
        if (old.st_uid != geteuid() || old.st_gid != getegid()) {
            fs_.Fchown(fd_, old.st_uid, old.st_gid);
        }
        return fs_.Fchmod(fd_, old.st_mode & 07777) == 0;
    }

    bool Fill(std::string_view content) {
        if (!WriteAll(fs_, fd_, content) || fs_.Fsync(fd_) != 0) {
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        return fs_.Close(fd) == 0;
    }

    bool MoveTo(const std::string& target) {
        if (fs_.Rename(path_, target) != 0) {
            return false;
        }
        path_.clear();
        return true;
    }

  private:
    void CloseQuietly() {
        if (fd_ >= 0) {
            fs_.Close(fd_);
            fd_ = -1;
        }
    }

    TFileSystem& fs_;
    std::string path_;
    int fd_ = -1;
};

}  // namespace

bool ReplaceFileSafely(const std::string& path, std::string_view content, TFileSystem& fs) {
    // The OS would see the path only up to a NUL: another file.
    if (path.find('\0') != std::string::npos) {
        return false;
    }
    const std::optional<std::string> target = ResolveLinks(path, fs);
    if (!target) {
        return false;
    }
    const std::string directory = DirectoryPart(*target);
    const std::string base = BasePart(*target);
    if (base.empty() || base == "." || base == "..") {
        return false;
    }

    struct stat old {};
    const bool exists = fs.Lstat(*target, old) == 0;
    if (!exists && errno != ENOENT) {
        return false;
    }
    // Only a regular file is ever replaced, and a write-protected one is
    // refused as it would be when opened for writing.
    if (exists && (!S_ISREG(old.st_mode) || fs.CheckWritable(*target) != 0)) {
        return false;
    }

    TTempFile temp(fs);
    if (!temp.Create(directory, base, exists ? 0600 : 0666)) {
        return false;
    }
    if (exists && !temp.TakeOver(old)) {
        return false;
    }
    if (!temp.Fill(content) || !temp.MoveTo(*target)) {
        return false;
    }
    fs.SyncDirectory(directory.empty() ? std::string(".") : directory);
    return true;
}
