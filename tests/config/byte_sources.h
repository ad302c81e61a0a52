// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "config/ini_line_reader.h"

// Hands out a text in pieces of at most `piece` bytes, so line ends fall on
// every possible boundary between two reads.
class TStringSource : public TByteSource {
  public:
    TStringSource(std::string bytes, size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}
    ssize_t Read(char* buffer, size_t size) override {
        const size_t n = std::min({size, piece_, bytes_.size() - pos_});
        std::memcpy(buffer, bytes_.data() + pos_, n);
        pos_ += n;
        return static_cast<ssize_t>(n);
    }

  private:
    std::string bytes_;
    size_t piece_;
    size_t pos_ = 0;
};

// A head, then `fill` repeated `count` times, then a tail, without ever
// holding more than one piece.
class TRepeatSource : public TByteSource {
  public:
    TRepeatSource(std::string head, char fill, size_t count, std::string tail)
        : head_(std::move(head)), tail_(std::move(tail)), fill_(fill), count_(count) {}
    ssize_t Read(char* buffer, size_t size) override {
        const size_t total = head_.size() + count_ + tail_.size();
        size_t n = 0;
        while (n < size && pos_ < total) {
            if (pos_ < head_.size()) {
                buffer[n++] = head_[pos_++];
            } else if (pos_ < head_.size() + count_) {
                const size_t run = std::min(size - n, head_.size() + count_ - pos_);
                std::memset(buffer + n, fill_, run);
                n += run;
                pos_ += run;
            } else {
                buffer[n++] = tail_[pos_ - head_.size() - count_];
                ++pos_;
            }
        }
        return static_cast<ssize_t>(n);
    }

  private:
    std::string head_;
    std::string tail_;
    char fill_;
    size_t count_;
    size_t pos_ = 0;
};

// Gives some bytes, then fails as a broken disk would.
class TFailingSource : public TByteSource {
  public:
    explicit TFailingSource(std::string before) : before_(std::move(before), 1 << 20) {}
    ssize_t Read(char* buffer, size_t size) override {
        const ssize_t n = before_.Read(buffer, size);
        return n > 0 ? n : -1;
    }

  private:
    TStringSource before_;
};
