// SPDX-License-Identifier: MIT
#pragma once

#include <streambuf>
#include <string>

// Passes lines on to another stream buffer with every control character but
// the line end escaped (text/shown_input.h). The command line's messages go
// through it, so that no byte of a key, a value or a file name given to zux
// reaches the terminal as a command, whichever message repeats it.
class TEscapingBuffer : public std::streambuf {
  public:
    explicit TEscapingBuffer(std::streambuf& to) : to_(to) {}
    ~TEscapingBuffer() override { sync(); }

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    // Writes the whole lines of `pending_`; with `all`, the rest too.
    bool Pass(bool all);

    std::streambuf& to_;
    std::string pending_;
};
