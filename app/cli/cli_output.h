// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string_view>

// Where the command line's text goes. Not a C++ stream: setting one up (its
// locale above all) would cost every call of zux more than most subcommands
// take for their work, and all the command line writes is text.
class TCliOutput {
  public:
    virtual ~TCliOutput() = default;

    TCliOutput& operator<<(std::string_view text) {
        Put(text);
        return *this;
    }
    TCliOutput& operator<<(char c) {
        Put(std::string_view(&c, 1));
        return *this;
    }

    // Passes on what is held back; false when a write failed, now or before.
    virtual bool Flush() = 0;

  protected:
    virtual void Put(std::string_view text) = 0;
};

// A stdio stream (stdout, stderr): a write that fails shows at the flush.
class TStdioOutput : public TCliOutput {
  public:
    explicit TStdioOutput(std::FILE* to) : to_(to) {}
    bool Flush() override;

  protected:
    void Put(std::string_view text) override;

  private:
    std::FILE* to_;
    bool failed_ = false;
};
