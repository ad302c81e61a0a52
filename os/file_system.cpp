#include "os/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

int TFileSystem::Lstat(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info);
}

int TFileSystem::Stat(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info);
}

int TFileSystem::Fstat(int fd, struct stat& info) {
    return ::fstat(fd, &info);
}

std::optional<std::string> TFileSystem::ReadLink(const std::string& path) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0) {
            return std::nullopt;
        }
        if (static_cast<size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<size_t>(n));
        }
        buffer.resize(buffer.size() * 2);  // possibly cut: try again with more room
    }
}

int TFileSystem::CheckWritable(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS);
}

int TFileSystem::CreateExclusive(const std::string& path, mode_t mode) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
}

int TFileSystem::OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int TFileSystem::OpenForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

ssize_t TFileSystem::Read(int fd, char* data, size_t size) {
    return ::read(fd, data, size);
}

ssize_t TFileSystem::WriteAt(int fd, const char* data, size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int TFileSystem::Truncate(int fd, off_t size) {
    return ::ftruncate(fd, size);
}

ssize_t TFileSystem::Write(int fd, const char* data, size_t size) {
    return ::write(fd, data, size);
}

int TFileSystem::Fsync(int fd) {
    return ::fsync(fd);
}

int TFileSystem::Close(int fd) {
    return ::close(fd);
}

int TFileSystem::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int TFileSystem::Fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int TFileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

int TFileSystem::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}

void TFileSystem::SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
