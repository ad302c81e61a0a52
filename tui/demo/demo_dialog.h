// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "tui/core/dialog.h"

class TButton;

// What the demo dialog edits.
struct TDemoData {
    uint16_t Probes = 0x0005;
    uint16_t Mode = 1;
    uint16_t Files = 0;
    std::string Name = "PC-1";  // code page 437
    std::string Path = "/tmp";  // UTF-8
};

enum : uint16_t {
    cmDemoToggle = 200,
    cmDemoMessage = 201,
    cmDemoModal = 202,
    cmDemoAbout = 203,
    cmDemoOpen = 204,
};

// A dialog with one of every control: check boxes in one and in two
// columns, radio buttons, labelled CP437 and UTF-8 input lines, normal,
// centred and frame texts, a default button and one retitled as it toggles.
class TDemoDialog : public TDialog {
  public:
    explicit TDemoDialog(TDemoData& data);
    ~TDemoDialog() override;
    void HandleEvent(TEvent& event) override;
    // The pointer is cleared when the dialog goes (its close icon deletes a
    // modeless dialog).
    void Watch(TDemoDialog** pointer) { watcher_ = pointer; }

  private:
    void Toggle();

    TDemoData& data_;
    TButton* toggle_ = nullptr;
    bool switchOn_ = false;  // the next toggle switches everything on
    TDemoDialog** watcher_ = nullptr;
};
