#pragma once

#include <functional>
#include <string_view>

#include "config/ini_io.h"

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

  private:
    TProgram& program_;
    std::function<void()> useDefaultIniPath_;
};
