// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

#include "config/ini_io.h"
#include "config/save_result.h"

class TProgram;

// The INI reader's and writer's messages, shown as the program's message
// boxes.
class TIniMessages : public TIniUserInterface {
  public:
    TIniMessages(TProgram& program, std::function<void()> useDefaultIniPath);

    void ShowError(std::string_view text) override;
    // The path shortened in the middle when the box could not show it whole.
    void ShowFileError(std::string_view before, std::string_view path,
                       std::string_view after) override;
    void ShowInformation(std::string_view text) override;
    bool AskConvertVersion(std::string_view text) override;
    void UseDefaultIniPath() override;
    // The file was changed (or deleted, or replaced) since it was read or
    // last saved: true to overwrite it, its other version going to the
    // backup; false to go back to editing with the edits kept.
    bool AskOverwriteChanged(const TSaveResult& changed);

  private:
    TProgram& program_;
    std::function<void()> useDefaultIniPath_;
};
