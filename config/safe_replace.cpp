// SPDX-License-Identifier: MIT
#include "config/safe_replace.h"

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <variant>

#include "config/backup_name.h"
#include "config/file_problems.h"
#include "config/in_place_journal.h"
#include "config/link_guard.h"
#include "config/save_cleanup.h"

namespace {

constexpr int kMaxNameTries = 100;

// A failed step: errno and the sentence for the user.
struct TProblem {
    int Error = 0;
    std::string Reason;
};

TProblem FromErrno(int error) {
    return {error, ReasonForError(error)};
}

// EACCES and EROFS say more when we know what was refused.
TProblem Refused(int error, std::string_view whatWasProtected) {
    if (error == EACCES) {
        return {error, std::string(whatWasProtected)};
    }
    return FromErrno(error);
}

// Descriptor closed with the scope; Close() reports the error of the last
// chance the OS has to say that the data did not make it.
class TDescriptor {
  public:
    TDescriptor(TFileSystem& fs, int fd) : fs_(fs), fd_(fd) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() {
        if (fd_ >= 0) {
            fs_.Close(fd_);
        }
    }
    int Get() const { return fd_; }
    void Reset(int fd) {
        if (fd_ >= 0) {
            fs_.Close(fd_);
        }
        fd_ = fd;
    }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fs_.Close(fd) == 0;
    }

  private:
    TFileSystem& fs_;
    int fd_;
};

// The previous content, read through a descriptor that is checked to be the
// file that was looked at; `fd` stays open on it for the backup.
std::optional<std::string> ReadOld(TFileSystem& fs, const std::string& path,
                                   const struct stat& seen, TDescriptor& fd, TProblem& problem) {
    fd.Reset(fs.OpenForReading(path));
    struct stat info {};
    if (fd.Get() < 0 || fs.Fstat(fd.Get(), info) != 0) {
        problem = FromErrno(errno);
        return std::nullopt;
    }
    if (info.st_dev != seen.st_dev || info.st_ino != seen.st_ino) {
        problem = {0, std::string(kReasonSwapped)};
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = fs.Read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            problem = FromErrno(errno);
            return std::nullopt;
        }
        if (n == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

// A file beside the target, removed again unless it is moved into place;
// a terminating signal removes it as well.
class TTempFile {
  public:
    explicit TTempFile(TFileSystem& fs) : fs_(fs) {}
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;
    ~TTempFile() { Discard(); }

    bool Create(const std::string& directory, const std::string& base, mode_t mode) {
        return Claim(directory, base, [&] {
            fd_ = fs_.CreateExclusive(path_, mode);
            return fd_ >= 0;
        });
    }

    // A second name for the file at `from`, which must be the one `old`
    // describes: false, with nothing left behind, where the file system has
    // no hard links or the name found another file.
    bool CreateLink(const std::string& directory, const std::string& base, const std::string& from,
                    const struct stat& old) {
        if (!Claim(directory, base, [&] { return fs_.Link(from, path_) == 0; })) {
            return false;
        }
        struct stat linked {};
        if (fs_.Lstat(path_, linked) == 0 && S_ISREG(linked.st_mode) &&
            linked.st_dev == old.st_dev && linked.st_ino == old.st_ino) {
            return true;
        }
        Discard();
        return false;
    }

    // The owner is carried over where the OS lets us: false when it does not.
    bool TakeOwner(const struct stat& old) {
        if (old.st_uid == geteuid() && old.st_gid == getegid()) {
            return true;
        }
        return fs_.Fchown(fd_, old.st_uid, old.st_gid) == 0;
    }

    bool TakeMode(const struct stat& old) { return fs_.Fchmod(fd_, old.st_mode & 07777) == 0; }

    // After the mode: an ACL sets the group bits to its mask.
    bool TakeAttributes(const std::string& from) { return fs_.CopyAttributes(from, fd_) == 0; }

    // Only the owner may read a backup whose ACL could not come along: the
    // mode alone would hand the mask's rights to the owning group.
    void NarrowMode(const struct stat& old) { fs_.Fchmod(fd_, old.st_mode & 0700); }

    bool Fill(std::string_view content) {
        if (!WriteAll(fs_, fd_, content) || fs_.Fsync(fd_) != 0 || fs_.Fstat(fd_, info_) != 0) {
            return false;
        }
        const int fd = fd_;
        fd_ = -1;
        return fs_.Close(fd) == 0;
    }

    bool MoveTo(const std::string& target) { return Moved(fs_.Rename(path_, target)); }
    // Only where there is no file yet.
    bool MoveToNew(const std::string& target) { return Moved(fs_.RenameNoReplace(path_, target)); }

    void Discard() {
        const int error = errno;
        if (fd_ >= 0) {
            fs_.Close(fd_);
            fd_ = -1;
        }
        if (!path_.empty()) {
            fs_.Unlink(path_);
            guard_.reset();
            path_.clear();
        }
        errno = error;
    }

    // The inode the content went to, known after Fill.
    const struct stat& Info() const { return info_; }

  private:
    // Tries names until `make` creates one that was free.
    template <typename F>
    bool Claim(const std::string& directory, const std::string& base, F make) {
        const std::string stem = directory + TempStem(base);
        for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
            // Known to the signal handler before the file exists.
            path_ = stem + TempSuffix(attempt);
            guard_.emplace(path_.c_str());
            if (make()) {
                return true;
            }
            const int error = errno;
            guard_.reset();
            path_.clear();
            if (error != EEXIST) {
                errno = error;
                return false;
            }
        }
        errno = EEXIST;
        return false;
    }

    bool Moved(int renamed) {
        if (renamed != 0) {
            return false;
        }
        guard_.reset();
        path_.clear();
        return true;
    }

    TFileSystem& fs_;
    std::string path_;
    std::optional<TInterruptibleFile> guard_;
    int fd_ = -1;
    struct stat info_ {};
};

std::string InDirectory(const std::string& directory) {
    return directory.empty() ? std::string(".") : directory;
}

// The old bytes as the backup, on disk before anything else changes. An
// older backup is replaced only by a complete new one.
// Where the new file is renamed over the old one, the old file itself, open
// as `keptFd`, becomes the backup under a second name: the same bytes,
// owner, mode, ACL and attributes, with nothing to write once its bytes are
// known to be on disk. Only its bytes: reading it may have changed its
// access time, and that need not be flushed.
// Elsewhere (the file is rewritten in place, keptFd -1), and where the file
// system has no hard links, a copy.
std::optional<TProblem> MakeBackup(TFileSystem& fs, const std::string& directory,
                                   const std::string& backupPath, const std::string& oldPath,
                                   std::string_view old, const struct stat& oldInfo, int keptFd) {
    auto failed = [&](TProblem problem) {
        problem.Reason = "Die Sicherungskopie " + BasePart(backupPath) +
                         " kann nicht angelegt werden: " + problem.Reason;
        return problem;
    };
    TTempFile backup(fs);
    const bool linked = keptFd >= 0 && fs.FlushData(keptFd) == 0 &&
                        backup.CreateLink(directory, BasePart(backupPath), oldPath, oldInfo);
    if (!linked) {
        if (!backup.Create(directory, BasePart(backupPath), 0600)) {
            return failed(Refused(errno, kReasonDirectoryProtected));
        }
        backup.TakeOwner(oldInfo);  // a backup of the user's own is good enough
        if (!backup.TakeMode(oldInfo)) {
            return failed(FromErrno(errno));
        }
        if (!backup.TakeAttributes(oldPath)) {
            backup.NarrowMode(oldInfo);
        }
        if (!backup.Fill(old)) {
            return failed(FromErrno(errno));
        }
    }
    if (!backup.MoveTo(backupPath)) {
        return failed(FromErrno(errno));
    }
    fs.SyncDirectory(InDirectory(directory));
    return std::nullopt;
}

// Rewrites the file itself (same inode, links, owner and group). The backup
// is on disk already; if the rewrite fails, the old bytes go back. A journal
// that stays after a good rewrite is named in `journalLeft`, with why.
std::optional<TProblem> RewriteInPlace(TFileSystem& fs, const std::string& target,
                                       const struct stat& seen, std::string_view content,
                                       std::string_view old, const std::string& backupPath,
                                       std::string& journalLeft, std::string& journalReason) {
    const std::string directory = DirectoryPart(target);
    TSignalsHeldBack held;
    TDescriptor fd(fs, fs.OpenForWriting(target));
    struct stat info {};
    if (fd.Get() < 0 || fs.Fstat(fd.Get(), info) != 0) {
        return Refused(errno, kReasonFileProtected);
    }
    if (info.st_dev != seen.st_dev || info.st_ino != seen.st_ino) {
        return TProblem{0, std::string(kReasonSwapped)};
    }
    // Only a shorter file passes through a state that is neither version.
    std::optional<std::string> journal;
    if (content.size() < old.size()) {
        journal = BeginInPlaceRewrite(fs, directory, BasePart(target), info, old, content);
        if (!journal) {
            return Refused(errno, kReasonDirectoryProtected);
        }
    }
    auto endJournal = [&] {
        if (journal && !EndInPlaceRewrite(fs, *journal)) {
            journalLeft = *journal;
            journalReason = ReasonForError(errno);
        }
    };
    if (WriteAllAt(fs, fd.Get(), content) &&
        fs.Truncate(fd.Get(), static_cast<off_t>(content.size())) == 0 && fs.Fsync(fd.Get()) == 0 &&
        fd.Close()) {
        endJournal();
        return std::nullopt;
    }
    TProblem problem = FromErrno(errno);
    // The old bytes fit where they stood before.
    TDescriptor again(fs, fs.OpenForWriting(target));
    const bool restored = again.Get() >= 0 && WriteAllAt(fs, again.Get(), old) &&
                          fs.Truncate(again.Get(), static_cast<off_t>(old.size())) == 0 &&
                          fs.Fsync(again.Get()) == 0 && again.Close();
    if (!restored) {
        problem.Reason += " Die vorige Fassung liegt in " + BasePart(backupPath) + ".";
    } else {
        endJournal();
    }
    return problem;
}

// Creating the temporary file failed: ENOENT in a directory that is there
// means one that takes no new files (/proc), not a missing directory.
TProblem CreateRefused(TFileSystem& fs, int error, const std::string& directory) {
    struct stat dir {};
    if (error == ENOENT && fs.Stat(InDirectory(directory), dir) == 0) {
        return {error, std::string(kReasonNoNewFiles)};
    }
    return Refused(error, kReasonDirectoryProtected);
}

// /proc and /sys: their files change with every read and take no new ones.
bool IsKernelFileSystem(const std::string& directory) {
    struct statfs info {};
    return ::statfs(directory.c_str(), &info) == 0 &&
           (info.f_type == PROC_SUPER_MAGIC || info.f_type == SYSFS_MAGIC);
}

TFileSnapshot SnapshotFrom(const struct stat& info, std::string_view bytes) {
    return {true, info.st_dev, info.st_ino, std::string(bytes)};
}

// The file a save may write for `path`: the end of its final links, checked
// against the lock and against links planted by other users.
std::variant<std::string, TProblem> TargetOf(const TSaveLock& lock, const std::string& path,
                                             TFileSystem& fs) {
    if (!lock.Ok()) {
        return TProblem{lock.Error, lock.Reason};
    }
    // The OS would see the path only up to a NUL: another file.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return TProblem{EINVAL, std::string(kReasonNoName)};
    }
    const TLinkCheck links = ResolveFinalLinks(path, fs);
    if (links.Planted) {
        return TProblem{EACCES, PlantedLinkReason(links.Link, links.LinkTarget)};
    }
    if (links.Error != 0) {
        return FromErrno(links.Error);
    }
    // A link changed since the lock was taken: the lock is another file's.
    if (links.Target != lock.Target()) {
        return TProblem{0, std::string(kReasonSwapped)};
    }
    const std::string base = BasePart(links.Target);
    if (base.empty() || base == "." || base == "..") {
        return TProblem{EISDIR, std::string(kReasonIsDirectory)};
    }
    if (IsKernelFileSystem(InDirectory(DirectoryPart(links.Target)))) {
        return TProblem{EINVAL, std::string(kReasonPseudoFiles)};
    }
    return links.Target;
}

// What is at the target now: a regular file with its bytes, or nothing in a
// directory that is there.
struct TOldFile {
    bool Exists = false;
    struct stat Info {};
    std::string Bytes;
};

// `kept` stays open on the old file.
std::variant<TOldFile, TProblem> LookAtOld(TFileSystem& fs, const std::string& target,
                                           TDescriptor& kept) {
    TOldFile old;
    old.Exists = fs.Lstat(target, old.Info) == 0;
    if (!old.Exists) {
        if (errno != ENOENT) {
            return FromErrno(errno);
        }
        struct stat dir {};
        if (fs.Stat(InDirectory(DirectoryPart(target)), dir) != 0) {
            return FromErrno(errno);
        }
        if (!S_ISDIR(dir.st_mode)) {
            return FromErrno(ENOTDIR);
        }
        return old;
    }
    if (S_ISDIR(old.Info.st_mode)) {
        return TProblem{EISDIR, std::string(kReasonIsDirectory)};
    }
    if (!S_ISREG(old.Info.st_mode)) {
        // Only a regular file is ever replaced.
        return TProblem{EINVAL, std::string(kReasonNotRegular)};
    }
    TProblem problem;
    std::optional<std::string> bytes = ReadOld(fs, target, old.Info, kept, problem);
    if (!bytes) {
        // Without the old bytes there is no backup, and without a backup the
        // old file is not given up.
        problem.Reason =
            "Die bisherige Datei ist nicht lesbar, daher keine Sicherungskopie: " + problem.Reason;
        return problem;
    }
    old.Bytes = std::move(*bytes);
    return old;
}

// Whether the save must keep the inode: other hard links, or an owner, group,
// ACL or attribute that a new file cannot take. Otherwise `temp` is the new
// file, created with the old one's rights.
std::variant<bool, TProblem> PrepareNewFile(TFileSystem& fs, TTempFile& temp,
                                            const std::string& target, const TOldFile& old) {
    if (old.Exists && old.Info.st_nlink > 1) {
        return true;
    }
    const std::string directory = DirectoryPart(target);
    if (!temp.Create(directory, BasePart(target), old.Exists ? 0600 : 0666)) {
        return CreateRefused(fs, errno, directory);
    }
    if (!old.Exists) {
        return false;
    }
    if (!temp.TakeOwner(old.Info)) {
        temp.Discard();
        return true;  // only the file itself keeps its owner and group
    }
    if (!temp.TakeMode(old.Info)) {
        return FromErrno(errno);
    }
    if (!temp.TakeAttributes(target)) {
        temp.Discard();
        return true;  // only the file itself keeps its ACL and attributes
    }
    return false;
}

}  // namespace

TSaveResult ReplaceFileSafely(const TSaveLock& lock, const std::string& path,
                              std::string_view content, TFileSystem& fs,
                              const TFileSnapshot* expected) {
    TFileSizeSignalIgnored sizeLimitIsAnError;
    TSaveResult result;
    result.Path = path;
    auto fail = [&](const TProblem& problem) {
        result.Outcome = TSaveOutcome::Failed;
        result.Error = problem.Error;
        result.Reason = problem.Reason;
        result.BackupPath.clear();
        return result;
    };
    auto changedOnDisk = [&](TFileSnapshot found) {
        result.Outcome = TSaveOutcome::ChangedOnDisk;
        result.Found = std::move(found);
        result.BackupPath.clear();
        return result;
    };

    const auto checked = TargetOf(lock, path, fs);
    if (const TProblem* problem = std::get_if<TProblem>(&checked)) {
        return fail(*problem);
    }
    const std::string& target = std::get<std::string>(checked);
    result.WrittenPath = target;
    const std::string directory = DirectoryPart(target);
    const std::string base = BasePart(target);

    TDescriptor kept(fs, -1);
    auto looked = LookAtOld(fs, target, kept);
    if (const TProblem* problem = std::get_if<TProblem>(&looked)) {
        return fail(*problem);
    }
    const TOldFile& old = std::get<TOldFile>(looked);
    if (old.Exists) {
        if (old.Bytes == content) {
            result.Outcome = TSaveOutcome::Unchanged;
            result.Left = SnapshotFrom(old.Info, old.Bytes);
            return result;
        }
        // A write-protected file is refused as it would be when opened for
        // writing, though the directory would allow the rename.
        if (fs.CheckWritable(target) != 0) {
            return fail(Refused(errno, kReasonFileProtected));
        }
        result.BackupPath = directory + BackupName(base);
    }
    const TFileSnapshot found = old.Exists ? SnapshotFrom(old.Info, old.Bytes) : TFileSnapshot{};
    // A file that appeared after the lock found none is not this writer's to
    // replace: no lock covers it.
    if ((expected != nullptr && !(found == *expected)) || (old.Exists && lock.FoundNoFile())) {
        return changedOnDisk(found);
    }
    RemoveStaleSaveFiles(directory, {base, BackupName(base)});

    TTempFile temp(fs);
    const auto prepared = PrepareNewFile(fs, temp, target, old);
    if (const TProblem* problem = std::get_if<TProblem>(&prepared)) {
        return fail(*problem);
    }
    if (std::get<bool>(prepared)) {
        if (const auto problem =
                MakeBackup(fs, directory, result.BackupPath, target, old.Bytes, old.Info, -1)) {
            return fail(*problem);
        }
        if (const auto problem =
                RewriteInPlace(fs, target, old.Info, content, old.Bytes, result.BackupPath,
                               result.JournalLeft, result.JournalReason)) {
            return fail(*problem);
        }
        result.Outcome = TSaveOutcome::Written;
        result.Left = SnapshotFrom(old.Info, content);
        return result;
    }
    if (!temp.Fill(content)) {
        return fail(FromErrno(errno));
    }
    if (old.Exists) {
        if (const auto problem = MakeBackup(fs, directory, result.BackupPath, target, old.Bytes,
                                            old.Info, kept.Get())) {
            return fail(*problem);
        }
    }
    if (!(old.Exists ? temp.MoveTo(target) : temp.MoveToNew(target))) {
        if (errno == EEXIST && !old.Exists) {
            return changedOnDisk(SnapshotOf(target));  // created meanwhile
        }
        return fail(FromErrno(errno));
    }
    fs.SyncDirectory(InDirectory(directory));
    result.Outcome = TSaveOutcome::Written;
    result.Left = SnapshotFrom(temp.Info(), content);
    return result;
}
