// SPDX-License-Identifier: MIT
#include "tui/filedialog/file_name_check.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "os/case_variant.h"
#include "tui/filedialog/wildcard.h"

namespace {

// Turns typed text into a decision for the dialog: reject it, list a directory, list with a
// pattern, or hand back a file path. CheckFileName() first completes the text to an absolute path
// and resolves its components purely as text, then asks the file system what the result names. The
// helpers here build paths and results and hold no state between calls.
TNameCheck Fail(TNameKind kind) {
    TNameCheck r;
    r.Kind = kind;
    return r;
}

// Joins the first count components: "home" and "a" give "/home/a/", and a count of 0 gives "/".
// Passing one less than the size gives the parent.
std::string Join(const std::vector<std::string_view>& parts, size_t count) {
    std::string out = "/";
    for (size_t i = 0; i < count; ++i) {
        out.append(parts[i]);
        out.push_back('/');
    }
    return out;
}

// "a.txt" and "a." count as having an extension, ".bashrc" does not.
bool HasExtension(std::string_view name) {
    // A leading dot marks a hidden file, not an extension.
    size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot > 0;
}

// lstat() does not follow links, so a link whose target is gone still counts as existing and its
// name is kept as typed.
bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool DirectoryReadable(const std::string& directory) {
    DIR* d = opendir(directory.c_str());
    if (d == nullptr)
        return false;
    closedir(d);
    return true;
}

TNameCheck CheckFileName(std::string_view input, std::string_view directory,
                         std::string_view wildcard) {
    if (input.empty() || input.find('\0') != std::string_view::npos)
        return Fail(TNameKind::InvalidName);

    std::string full;
    if (input.front() == '/') {
        full = input;
    } else {
        full = directory;
        if (full.empty() || full.back() != '/')
            full.push_back('/');
        full.append(input);
    }

    // Split and resolve by name. Only the last component may be empty (a
    // trailing "/" that marks a directory).
    std::vector<std::string_view> parts;
    // Tells whether the last component seen marks a directory by its form alone: a trailing "/",
    // "." or "..".
    bool namesDirectory = false;
    std::string_view rest(full);
    // Drops the leading "/", so full must be absolute; for relative input that rests on directory
    // being absolute.
    rest.remove_prefix(1);
    while (true) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        const bool last = slash == std::string_view::npos;
        if (part.empty()) {
            if (!last)
                return Fail(TNameKind::InvalidName);
            namesDirectory = true;
        } else if (part.size() > kMaxNameComponent) {
            return Fail(TNameKind::InvalidName);
        } else if (part == ".") {
            namesDirectory = last;
        } else if (part == "..") {
            // At the root ".." has no effect. "../b" in "/home/a/" leaves "home" and "b"; links
            // are not followed on the way.
            if (!parts.empty())
                parts.pop_back();
            namesDirectory = last;
        } else {
            parts.push_back(part);
            namesDirectory = false;
        }
        if (last)
            break;
        rest.remove_prefix(slash + 1);
    }
    // The input "/" alone: the root.
    if (parts.empty())
        namesDirectory = true;

    TNameCheck r;
    if (namesDirectory) {
        r.Directory = Join(parts, parts.size());
        if (!DirectoryReadable(r.Directory))
            return Fail(TNameKind::InvalidDirectory);
        r.Kind = TNameKind::ChangeDirectory;
        return r;
    }

    // parts cannot be empty here, since that case set namesDirectory above, so the subtraction
    // does not wrap.
    const std::string parent = Join(parts, parts.size() - 1);
    std::string name(parts.back());
    // Tested before any lookup of the name, so typed text with a wildcard is taken as a pattern
    // even if an entry has that very name.
    if (HasWildcard(name)) {
        if (!DirectoryReadable(parent))
            return Fail(TNameKind::InvalidDirectory);
        r.Kind = TNameKind::ChangeWildcard;
        r.Directory = parent;
        r.Wildcard = name;
        return r;
    }

    const std::string path = parent + name;
    struct stat st {};
    // stat() follows links, so a link to a directory is listed like the directory itself.
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        r.Directory = path + "/";
        if (!DirectoryReadable(r.Directory))
            return Fail(TNameKind::InvalidDirectory);
        r.Kind = TNameKind::ChangeDirectory;
        return r;
    }
    // A file is reached through its directory, which must exist and be searchable.
    if (stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || access(parent.c_str(), X_OK) != 0)
        return Fail(TNameKind::InvalidDirectory);

    // With "*.txt", typing "notes" gives "notes.txt" unless "notes" itself exists. The length is
    // checked again because the extension may push the name past the limit.
    if (!Exists(path) && !HasExtension(name)) {
        name.append(WildcardExtension(wildcard));
        if (name.size() > kMaxNameComponent)
            return Fail(TNameKind::InvalidName);
    }
    // As DOS found it: a file that exists only in another letter case.
    if (!Exists(parent + name)) {
        // The predicate accepts any candidate. An empty result keeps the typed name, so a File
        // result may name a file that does not exist yet.
        const std::string variant =
            FirstCaseVariant(parent, name, [](const std::string&) { return true; });
        if (!variant.empty())
            name = variant;
    }
    r.Kind = TNameKind::File;
    r.Path = parent + name;
    return r;
}
