// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

// Changes the working directory for the lifetime of the object.
class TWorkingDir {
  public:
    explicit TWorkingDir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~TWorkingDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
    }
    TWorkingDir(const TWorkingDir&) = delete;
    TWorkingDir& operator=(const TWorkingDir&) = delete;

  private:
    std::filesystem::path old_;
};
