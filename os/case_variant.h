// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The first entry of `directory` in byte order that equals `name` but for
// the case of ASCII letters, `name` itself excluded, and that `accept` takes
// (it gets the entry's name); "" when there is none. DOS found a file
// whatever the case of its letters; copies from FAT disks are often in lower
// case. A large directory is not read at all when the name has few letters:
// its variants are looked up one by one, in byte order, up to the first.
std::string FirstCaseVariant(const std::string& directory, std::string_view name,
                             const std::function<bool(const std::string&)>& accept);
