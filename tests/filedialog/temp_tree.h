// SPDX-License-Identifier: MIT
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>

#include "tests/support/temp_dir.h"

// A scratch directory tree for one test, removed afterwards, with paths
// relative to its root.
class TTempTree {
  public:
    TTempTree() {
        // Readable for the unprivileged child of the permission tests.
        chmod(dir_.Path().c_str(), 0755);
    }

    // Ends with "/".
    const std::string& Root() const { return root_; }
    std::string Path(const std::string& rel) const { return root_ + rel; }

    void File(const std::string& rel, const std::string& content = "x") const {
        int fd = open(Path(rel).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!write(fd, content.data(), content.size());
            close(fd);
        }
    }
    void Dir(const std::string& rel) const { mkdir(Path(rel).c_str(), 0755); }

  private:
    TTempDir dir_;
    std::string root_ = dir_.Path().string() + "/";
};
