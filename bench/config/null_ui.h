#pragma once

#include "config/ini_io.h"

// Answers like a user who only presses Enter; counts the boxes.
class TNullUi : public TIniUserInterface {
  public:
    void ShowError(std::string_view) override { ++Boxes; }
    void ShowInformation(std::string_view) override { ++Boxes; }
    bool AskConvertVersion(std::string_view) override {
        ++Boxes;
        return true;
    }
    void UseDefaultIniPath() override {}
    long Boxes = 0;
};
