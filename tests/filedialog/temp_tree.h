#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A scratch directory tree for one test, removed afterwards.
class TTempTree {
  public:
    TTempTree() {
        char pattern[] = "/tmp/zux_fd_XXXXXX";
        const char* made = mkdtemp(pattern);
        root_ = made ? std::string(made) + "/" : std::string();
        // Readable for the unprivileged child of the permission tests.
        if (made)
            chmod(made, 0755);
    }
    ~TTempTree() {
        std::error_code ec;
        // Give back permissions taken away by a test so removal succeeds.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 root_, std::filesystem::directory_options::skip_permission_denied, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec))
                chmod(it->path().c_str(), 0755);
        }
        std::filesystem::remove_all(root_, ec);
    }
    TTempTree(const TTempTree&) = delete;
    TTempTree& operator=(const TTempTree&) = delete;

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
    std::string root_;
};
