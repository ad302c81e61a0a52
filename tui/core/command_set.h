// SPDX-License-Identifier: MIT
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

// A set of command numbers 0..65535. All commands are enabled at first.
class TCommandSet {
  public:
    TCommandSet() { bits_.set(); }
    bool Has(uint16_t command) const { return bits_.test(command); }
    void Enable(uint16_t command) { bits_.set(command); }
    void Disable(uint16_t command) { bits_.reset(command); }
    void Enable(std::initializer_list<uint16_t> cmds) {
        for (auto c : cmds) Enable(c);
    }
    void Disable(std::initializer_list<uint16_t> cmds) {
        for (auto c : cmds) Disable(c);
    }
    friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

  private:
    // One bit for each uint16_t value, 8 KiB in all, copied with the set. A command number can't
    // lie outside it, so test, set and reset never throw here.
    std::bitset<65536> bits_;
};
