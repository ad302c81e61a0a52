// SPDX-License-Identifier: MIT
#include "config/in_place_journal.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <new>
#include <vector>

#include "config/file_problems.h"
#include "config/link_guard.h"
#include "config/save_cleanup.h"

namespace {

constexpr std::string_view kMagic = "ZUX in-place 2\n";
constexpr std::string_view kSuffix = ".in-place";
constexpr size_t kMaxHeader = 160;
constexpr int kMaxNameTries = 100;

// The cast matters where char is signed: byte 0x80 would otherwise widen to 0xFFFFFFFFFFFFFF80 and
// flip the upper bits of the hash.
uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return hash;
}

// What the journal says of the rewrite it was made for.
struct THeader {
    uintmax_t Device = 0;
    uintmax_t Inode = 0;
    size_t NewSize = 0;
    uint64_t NewChecksum = 0;
    size_t OldSize = 0;
    size_t Length = 0;  // of the header itself
};

std::string HeaderText(const struct stat& file, std::string_view content, size_t oldSize) {
    char line[kMaxHeader];
    std::snprintf(line, sizeof line, "%ju %ju %zu %016" PRIx64 " %zu\n",
                  static_cast<uintmax_t>(file.st_dev), static_cast<uintmax_t>(file.st_ino),
                  content.size(), Checksum(content), oldSize);
    return std::string(kMagic) + line;
}

std::optional<THeader> ParseHeader(std::string_view start) {
    const size_t end = start.find('\n', kMagic.size());
    if (!start.starts_with(kMagic) || end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string line(start.substr(kMagic.size(), end - kMagic.size()));
    THeader h;
    int used = 0;
    if (std::sscanf(line.c_str(), "%ju %ju %zu %" SCNx64 " %zu%n", &h.Device, &h.Inode, &h.NewSize,
                    &h.NewChecksum, &h.OldSize, &used) != 5 ||
        static_cast<size_t>(used) != line.size()) {
        return std::nullopt;
    }
    h.Length = end + 1;
    return h;
}

std::string InodeStem(const std::string& base, ino_t inode) {
    char hex[24];
    std::snprintf(hex, sizeof hex, "%jx", static_cast<uintmax_t>(inode));
    return TempStem(base) + hex + ".";
}

// The file or its directory is out of this user's reach or not there: then
// there is nothing this writer could mend, and the save says why it cannot
// write either.
bool CannotReach(int error) {
    return error == ENOENT || error == ENOTDIR || error == EACCES || error == EPERM ||
           error == ELOOP || error == ENAMETOOLONG;
}

// Exactly `size` bytes from the descriptor's offset, or nothing.
std::optional<std::string> ReadExactly(TFileSystem& fs, int fd, size_t size) {
    std::string bytes(size, '\0');
    size_t done = 0;
    while (done < size) {
        const ssize_t n = fs.Read(fd, bytes.data() + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        done += static_cast<size_t>(n);
    }
    return bytes;
}

// The file at path, when it is still the inode `seen` and of its size.
std::optional<std::string> ReadFile(TFileSystem& fs, const std::string& path,
                                    const struct stat& seen) {
    const int fd = fs.OpenForReading(path);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (fs.Fstat(fd, info) == 0 && info.st_dev == seen.st_dev && info.st_ino == seen.st_ino &&
        info.st_size == seen.st_size) {
        bytes = ReadExactly(fs, fd, static_cast<size_t>(seen.st_size));
    }
    fs.Close(fd);
    return bytes;
}

// The names of the pattern for this inode in the directory; where the
// directory may not be listed, the usual name. Nothing when the directory
// could not be read (errno says why).
std::optional<std::vector<std::string>> Candidates(const std::string& directory,
                                                   const std::string& base, ino_t inode) {
    const std::string stem = InodeStem(base, inode);
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) {
        if (!CannotReach(errno)) {
            return std::nullopt;
        }
        names.push_back(JournalName(base, inode));
        return names;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name = entry->d_name;
        if (name.size() >= stem.size() + kSuffix.size() - 1 && name.starts_with(stem) &&
            name.ends_with(kSuffix)) {
            names.emplace_back(name);
        }
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }
    return names;
}

// Torn: as long as the old file, its old tail, and every byte before that
// either the old one or the new one (a write cut short, or pages that reached
// the disk in any order). Anything else is whole, or someone else's since.
bool IsTorn(std::string_view now, std::string_view content, std::string_view old) {
    if (now.size() != old.size() || now == old ||
        now.substr(content.size()) != old.substr(content.size())) {
        return false;
    }
    for (size_t i = 0; i < content.size(); ++i) {
        if (now[i] != old[i] && now[i] != content[i]) {
            return false;
        }
    }
    return true;
}

enum class TJournalKind {
    NotOurs,  // another user's file, a link, or for another file: left alone
    Stale,    // ours and for this file, but the file is not torn: goes
    Torn,     // the file is torn: the old bytes go back
    Unknown,  // it or the file could not be read: nothing may be saved now
};

// A journal that cannot be opened because it is a link, is gone or is not
// this user's to read is none of ours; any other error leaves it unknown.
bool NoneOfOurs(int error) {
    return error == ELOOP || error == ENOENT || error == EACCES || error == EPERM ||
           error == ENXIO || error == EISDIR || error == ENOTDIR;
}

// Looks at one journal, through the open file, before any of its bytes are
// trusted; `old` gets the old bytes of a torn file.
TJournalKind Examine(TFileSystem& fs, const std::string& journal, const struct stat& file,
                     const std::string& target, std::string& old) {
    const int fd = fs.OpenForReading(journal);  // never through a link
    if (fd < 0) {
        return NoneOfOurs(errno) ? TJournalKind::NotOurs : TJournalKind::Unknown;
    }
    struct TClose {
        TFileSystem& Fs;
        int Fd;
        ~TClose() { Fs.Close(Fd); }
    } closing{fs, fd};
    struct stat info {};
    // A hard link to a file the group may write could carry anyone's bytes;
    // the journals a save makes are its user's alone, with one link.
    if (fs.Fstat(fd, info) != 0) {
        return TJournalKind::Unknown;
    }
    if (!S_ISREG(info.st_mode) || info.st_uid != geteuid() || info.st_nlink != 1 ||
        (info.st_mode & 077) != 0) {
        return TJournalKind::NotOurs;
    }
    const size_t size = static_cast<size_t>(info.st_size);
    std::optional<std::string> start = ReadExactly(fs, fd, std::min(size, kMaxHeader));
    if (!start) {
        return TJournalKind::Unknown;
    }
    const std::optional<THeader> header = ParseHeader(*start);
    if (!header) {
        // Flushed whole before the rewrite starts: one cut short means the
        // file was never touched.
        return TJournalKind::Stale;
    }
    if (header->Device != static_cast<uintmax_t>(file.st_dev) ||
        header->Inode != static_cast<uintmax_t>(file.st_ino)) {
        return TJournalKind::NotOurs;
    }
    // A torn file is as long as the old one; anything else is whole, and no
    // byte more than twice that file's size is read.
    if (size != header->Length + header->NewSize + header->OldSize ||
        header->OldSize != static_cast<size_t>(file.st_size) ||
        header->NewSize >= header->OldSize) {
        return TJournalKind::Stale;
    }
    std::string both = start->substr(header->Length);
    std::optional<std::string> rest =
        ReadExactly(fs, fd, header->NewSize + header->OldSize - both.size());
    const std::optional<std::string> now = ReadFile(fs, target, file);
    if (!rest || !now) {
        return TJournalKind::Unknown;  // kept for the next writer
    }
    both += *rest;
    const std::string_view content = std::string_view(both).substr(0, header->NewSize);
    if (Checksum(content) != header->NewChecksum) {
        return TJournalKind::Stale;  // not the journal that was flushed
    }
    old = both.substr(header->NewSize);
    return IsTorn(*now, content, old) ? TJournalKind::Torn : TJournalKind::Stale;
}

bool WriteBack(TFileSystem& fs, const std::string& target, const struct stat& file,
               std::string_view old) {
    TSignalsHeldBack held;
    const int fd = fs.OpenForWriting(target);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    const bool mended = fs.Fstat(fd, info) == 0 && info.st_dev == file.st_dev &&
                        info.st_ino == file.st_ino && WriteAllAt(fs, fd, old) &&
                        fs.Truncate(fd, static_cast<off_t>(old.size())) == 0 && fs.Fsync(fd) == 0;
    const int error = errno;
    const bool closed = fs.Close(fd) == 0;
    errno = error;
    return mended && closed;
}

}  // namespace

std::string JournalName(const std::string& base, ino_t inode) {
    std::string name = InodeStem(base, inode);
    name.pop_back();
    return name + std::string(kSuffix);
}

std::optional<std::string> BeginInPlaceRewrite(TFileSystem& fs, const std::string& directory,
                                               const std::string& base, const struct stat& file,
                                               std::string_view old, std::string_view content) {
    std::string path = directory + JournalName(base, file.st_ino);
    int fd = fs.CreateExclusive(path, 0600);
    // A name someone else has taken never stops the save.
    for (int attempt = 0; fd < 0 && errno == EEXIST && attempt < kMaxNameTries; ++attempt) {
        path =
            directory + InodeStem(base, file.st_ino) + TempSuffix(attempt) + std::string(kSuffix);
        fd = fs.CreateExclusive(path, 0600);
    }
    if (fd < 0) {
        return std::nullopt;
    }
    const bool written = WriteAll(fs, fd, HeaderText(file, content, old.size())) &&
                         WriteAll(fs, fd, content) && WriteAll(fs, fd, old) && fs.Fsync(fd) == 0;
    const int error = errno;
    if (fs.Close(fd) != 0 || !written) {
        fs.Unlink(path);
        errno = written ? EIO : error;
        return std::nullopt;
    }
    fs.SyncDirectory(directory.empty() ? std::string(".") : directory);
    return path;
}

bool EndInPlaceRewrite(TFileSystem& fs, const std::string& journal) {
    return fs.Unlink(journal) == 0 || errno == ENOENT;
}

TMendReport MendTornFile(TFileSystem& fs, const std::string& target) {
    TMendReport report;
    auto unknown = [&](const std::string& journal) {
        if (errno == ENOMEM) {
            throw std::bad_alloc();  // told as every other exhausted memory
        }
        report.Outcome = TMendReport::TOutcome::Failed;
        report.Journal = journal;
        report.Reason = ReasonForError(errno);
        return report;
    };
    struct stat file {};
    const std::string directory = DirectoryPart(target);
    // Nothing to mend in a file that is not there or reached through a link
    // planted by another user; a file that cannot even be looked at might
    // be torn.
    if (fs.Lstat(target, file) != 0) {
        return CannotReach(errno) ? report : unknown(directory + JournalName(BasePart(target), 0));
    }
    if (!S_ISREG(file.st_mode) || !CheckLinksOnPath(target, fs).Ok()) {
        return report;
    }
    const auto candidates = Candidates(directory, BasePart(target), file.st_ino);
    if (!candidates) {
        return unknown(directory + JournalName(BasePart(target), file.st_ino));
    }
    for (const std::string& name : *candidates) {
        const std::string journal = directory + name;
        std::string old;
        switch (Examine(fs, journal, file, target, old)) {
            case TJournalKind::NotOurs:
                continue;
            case TJournalKind::Stale:
                fs.Unlink(journal);
                continue;
            case TJournalKind::Unknown:
                return unknown(journal);
            case TJournalKind::Torn:
                break;
        }
        report.Journal = journal;
        if (!WriteBack(fs, target, file, old)) {
            report.Outcome = TMendReport::TOutcome::Failed;
            report.Reason = ReasonForError(errno);
            return report;  // the journal stays for the next try
        }
        report.Outcome = TMendReport::TOutcome::Mended;
        fs.Unlink(journal);
        // The file now has the old size: other journals of it are judged anew.
        if (fs.Lstat(target, file) != 0) {
            return report;
        }
    }
    return report;
}
