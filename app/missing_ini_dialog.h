// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "tui/core/dialog.h"

// The modeless "Fehlende Konfigurationsdatei" dialog. Its buttons send their
// commands on to the application; being modeless it ends no run of its own,
// so Esc does nothing.
class TMissingIniDialog : public TDialog {
  public:
    // onGone runs when the dialog is destroyed, however that happens, so the
    // application never keeps a dangling reference to it.
    explicit TMissingIniDialog(std::function<void()> onGone = nullptr);
    ~TMissingIniDialog() override;

  private:
    std::function<void()> onGone_;
};
