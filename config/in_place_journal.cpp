// SPDX-License-Identifier: MIT
#include "config/in_place_journal.h"

#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <optional>

#include "config/link_guard.h"
#include "config/save_cleanup.h"

namespace {

constexpr std::string_view kMagic = "ZUX in-place 1\n";

uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return hash;
}

std::string Header(size_t newSize, uint64_t newChecksum, size_t oldSize) {
    char line[80];
    std::snprintf(line, sizeof line, "%zu %016" PRIx64 " %zu\n", newSize, newChecksum, oldSize);
    return std::string(kMagic) + line;
}

std::string In(const std::string& directory, const std::string& name) {
    return directory + name;
}

std::optional<std::string> ReadWhole(TFileSystem& fs, const std::string& path) {
    const int fd = fs.OpenForReading(path);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = fs.Read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            fs.Close(fd);
            return n == 0 ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

std::string JournalName(const std::string& base) {
    return TempStem(base) + "in-place";
}

bool BeginInPlaceRewrite(TFileSystem& fs, const std::string& directory, const std::string& base,
                         std::string_view old, std::string_view content) {
    const std::string path = In(directory, JournalName(base));
    const int fd = fs.CreateExclusive(path, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fs, fd, Header(content.size(), Checksum(content), old.size())) &&
                         WriteAll(fs, fd, old) && fs.Fsync(fd) == 0;
    const int error = errno;
    if (fs.Close(fd) != 0 || !written) {
        fs.Unlink(path);
        errno = written ? EIO : error;
        return false;
    }
    fs.SyncDirectory(directory.empty() ? std::string(".") : directory);
    return true;
}

void EndInPlaceRewrite(TFileSystem& fs, const std::string& directory, const std::string& base) {
    fs.Unlink(In(directory, JournalName(base)));
}

void MendInterruptedRewrite(TFileSystem& fs, const std::string& directory, const std::string& base,
                            const std::string& target) {
    const std::string path = In(directory, JournalName(base));
    struct stat info {};
    if (fs.Lstat(path, info) != 0) {
        return;  // the usual case: nothing was interrupted
    }
    // Another user's file of that name is no journal of ours to act on, nor
    // one reached through a link planted by another user.
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid() || !CheckLinksOnPath(target, fs).Ok()) {
        return;
    }
    const std::optional<std::string> journal = ReadWhole(fs, path);
    const std::optional<std::string> now = ReadWhole(fs, target);
    if (!journal || !now) {
        return;
    }
    // Flushed whole before the rewrite starts: one cut short means the file
    // was never touched.
    const size_t headerEnd = journal->find('\n', kMagic.size());
    size_t newSize = 0;
    uint64_t newChecksum = 0;
    size_t oldSize = 0;
    if (!journal->starts_with(kMagic) || headerEnd == std::string::npos ||
        std::sscanf(journal->c_str() + kMagic.size(), "%zu %" SCNx64 " %zu", &newSize, &newChecksum,
                    &oldSize) != 3 ||
        journal->size() - (headerEnd + 1) != oldSize) {
        fs.Unlink(path);
        return;
    }
    const std::string_view old = std::string_view(*journal).substr(headerEnd + 1);
    const bool torn = now->size() == old.size() && newSize < old.size() &&
                      Checksum(std::string_view(*now).substr(0, newSize)) == newChecksum &&
                      std::string_view(*now).substr(newSize) == old.substr(newSize);
    if (torn) {
        TSignalsHeldBack held;
        const int fd = fs.OpenForWriting(target);
        if (fd < 0) {
            return;
        }
        const bool mended = WriteAllAt(fs, fd, old) &&
                            fs.Truncate(fd, static_cast<off_t>(old.size())) == 0 &&
                            fs.Fsync(fd) == 0;
        fs.Close(fd);
        if (!mended) {
            return;  // the journal stays for the next try
        }
    }
    fs.Unlink(path);
}
