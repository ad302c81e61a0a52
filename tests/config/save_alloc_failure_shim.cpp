// SPDX-License-Identifier: MIT
// Preloaded into the real binary: once the program has opened ZENTROVA.INI
// for writing (to take the writers' lock) or taken a flock, every allocation
// of a page or more fails, as when the machine runs out of memory in the
// middle of a save. Smaller ones still succeed, so that a message can be
// written.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstring>

extern "C" void* __libc_malloc(size_t size);

namespace {

bool armed = false;

void ArmOn(const char* path, int flags) {
    const size_t n = std::strlen(path);
    constexpr size_t kName = sizeof "ZENTROVA.INI" - 1;
    if ((flags & O_ACCMODE) == O_WRONLY && n >= kName &&
        std::strcmp(path + n - kName, "ZENTROVA.INI") == 0) {
        armed = true;
    }
}

template <typename TFunction>
TFunction Next(const char* name) {
    return reinterpret_cast<TFunction>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(args, mode_t) : 0;
    va_end(args);
    static auto real = Next<int (*)(const char*, int, ...)>("open");
    ArmOn(path, flags);
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(args, mode_t) : 0;
    va_end(args);
    static auto real = Next<int (*)(const char*, int, ...)>("open64");
    ArmOn(path, flags);
    return real(path, flags, mode);
}

int flock(int fd, int operation) {
    static auto real = Next<int (*)(int, int)>("flock");
    armed = true;
    return real(fd, operation);
}

void* malloc(size_t size) {
    if (armed && size >= 4096) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}

}  // extern "C"
