// SPDX-License-Identifier: MIT
#include "config/link_guard.h"

#include <unistd.h>

#include <cerrno>
#include <deque>
#include <optional>

namespace {

// Finds out where the symbolic links on a path lead and whether they may be followed.
// CheckLinksOnPath walks the components from the left and puts a link's text in its place, after
// IsPlanted has judged the link by its owner and its directory. ResolveFinalLinks runs that check
// first and then follows the links at the last component; FollowFinalLinks follows them unchecked.
constexpr int kMaxLinkHops = 40;  // as the kernel allows

std::deque<std::string> Components(const std::string& path) {
    std::deque<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        std::string part = path.substr(start, slash - start);
        // ".." is kept, since what it means depends on the links before it: "/a//./../b" gives
        // "a", "..", "b".
        if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = slash + 1;
    }
    return parts;
}

bool IsPlanted(const struct stat& link, const std::string& directory, TFileSystem& fs) {
    struct stat dir {};
    if (fs.Stat(directory.empty() ? std::string(".") : directory, dir) != 0) {
        return false;  // the kernel will not get further either
    }
    // The group bits of a directory with an ACL are its mask: they show a
    // named user's right to write as well.
    const bool shared = (dir.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    // In a /tmp of uid 0 with mode 1777, user 1000 may follow links of uid 0 or 1000, while one of
    // uid 1001 counts as planted.
    return shared && link.st_uid != geteuid() && link.st_uid != dir.st_uid;
}

}  // namespace

std::string DirectoryPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The slash stays, so that DirectoryPart + BasePart gives the path again.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BasePart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

TLinkCheck CheckLinksOnPath(const std::string& path, TFileSystem& fs) {
    TLinkCheck result;
    std::deque<std::string> rest = Components(path);
    // Links are replaced by their text as they are met, so ".." after one
    // goes where the kernel would take it.
    std::string done = !path.empty() && path[0] == '/' ? "/" : "";
    int hops = 0;
    while (!rest.empty()) {
        const std::string candidate = done + rest.front();
        rest.pop_front();
        struct stat info {};
        if (fs.Lstat(candidate, info) != 0) {
            return result;
        }
        if (!S_ISLNK(info.st_mode)) {
            done = candidate + "/";
            continue;
        }
        // Judged before its text is followed; `done` is still the directory that holds the link.
        if (IsPlanted(info, done, fs)) {
            result.Planted = true;
            result.Link = candidate;
            result.LinkTarget = fs.ReadLink(candidate).value_or("");
            return result;
        }
        // Forty links are followed, the next one ends the walk.
        if (++hops > kMaxLinkHops) {
            result.Error = ELOOP;
            return result;
        }
        const std::optional<std::string> link = fs.ReadLink(candidate);
        if (!link || link->empty()) {
            return result;
        }
        std::deque<std::string> linked = Components(*link);
        // The link's parts go before those still to walk: for "/a/l/x" with l pointing to "../b",
        // `done` stays "/a/" and the rest becomes "..", "b", "x".
        rest.insert(rest.begin(), linked.begin(), linked.end());
        if ((*link)[0] == '/') {
            done = "/";
        }
    }
    return result;
}

std::string FollowFinalLinks(const std::string& path, TFileSystem& fs) {
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (fs.Lstat(current, info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        const std::optional<std::string> link = fs.ReadLink(current);
        if (!link || link->empty()) {
            return current;
        }
        // A relative link counts from the directory it lies in: "/etc/z.ini" pointing to
        // "conf/z.ini" leads to "/etc/conf/z.ini".
        current = (*link)[0] == '/' ? *link : DirectoryPart(current) + *link;
    }
    return current;
}

TLinkCheck ResolveFinalLinks(const std::string& path, TFileSystem& fs) {
    TLinkCheck result = CheckLinksOnPath(path, fs);
    if (!result.Ok()) {
        return result;
    }
    std::string current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (fs.Lstat(current, info) != 0 || !S_ISLNK(info.st_mode)) {
            result.Target = current;
            return result;
        }
        const std::optional<std::string> link = fs.ReadLink(current);
        if (!link || link->empty()) {
            // An empty link text need not set errno; ENOENT then keeps Error from being 0, which
            // Ok() would take for success.
            result.Error = errno != 0 ? errno : ENOENT;
            return result;
        }
        current = (*link)[0] == '/' ? *link : DirectoryPart(current) + *link;
    }
    result.Error = ELOOP;
    return result;
}
