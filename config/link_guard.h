// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "os/file_system.h"

// Symbolic links on the way to the INI file: in a directory that users other
// than its owner may write to (group- or world-writable, sticky or not: /tmp
// as much as a team's shared folder), a link is followed only when it
// belongs to the user or to the directory's owner. Anyone who may write
// there can plant a link; following it would let the save replace a file of
// the planter's choosing with the victim's rights.
struct TLinkCheck {
    bool Planted = false;  // a link on the way breaks the rule
    int Error = 0;         // ELOOP when the links go round; 0 otherwise
    std::string Target;    // ResolveFinalLinks: the file the path ends at
    // Planted: the link as reached, and where it points.
    std::string Link;
    std::string LinkTarget;

    bool Ok() const { return !Planted && Error == 0; }
};

// Checks every link on the whole path. Components that do not exist end the
// check: whoever uses the path then finds out why.
TLinkCheck CheckLinksOnPath(const std::string& path, TFileSystem& fs);

// The check, then the file a chain of links at the path's last component
// ends at (it need not exist yet); the directories stay as given.
TLinkCheck ResolveFinalLinks(const std::string& path, TFileSystem& fs);

// Where a chain of links at the path's last component ends, without the
// check: the path itself where it is no link, the last name reached where the
// chain breaks. For what must not be wrong the save checks again.
std::string FollowFinalLinks(const std::string& path, TFileSystem& fs);

// Up to and including the last "/", or "" for a name in the current directory.
std::string DirectoryPart(const std::string& path);
std::string BasePart(const std::string& path);
