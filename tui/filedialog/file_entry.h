// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// One line of the file list: a name exactly as the directory holds it (bytes
// of the OS's encoding, not necessarily valid UTF-8) and whether it names a
// directory. Size and times are looked up only for the entry on show.
struct TFileEntry {
    std::string Name;
    bool IsDirectory = false;
};
