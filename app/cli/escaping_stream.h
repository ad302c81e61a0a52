// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "app/cli/cli_output.h"

// Passes lines on to another output with every control character but the
// line end escaped (text/shown_input.h). The command line's messages go
// through it, so that no byte of a key, a value or a file name given to zux
// reaches the terminal as a command, whichever message repeats it.
class TEscapingOutput : public TCliOutput {
  public:
    explicit TEscapingOutput(TCliOutput& to) : to_(to) {}
    ~TEscapingOutput() override { Pass(true); }
    TEscapingOutput(const TEscapingOutput&) = delete;
    TEscapingOutput& operator=(const TEscapingOutput&) = delete;

    // The last line too, ended or not.
    bool Flush() override;

  protected:
    void Put(std::string_view text) override;

  private:
    // Writes the whole lines of `pending_`; with `all`, the rest too.
    void Pass(bool all);

    TCliOutput& to_;
    std::string pending_;
};
