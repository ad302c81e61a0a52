#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ini_io.h"

// Records what the store asks of the user and answers the version question
// as told.
class TFakeUi : public TIniUserInterface {
  public:
    explicit TFakeUi(bool convert = false) : convert_(convert) {}

    void ShowError(std::string_view text) override { Errors.emplace_back(text); }
    void ShowInformation(std::string_view text) override { Notes.emplace_back(text); }
    bool AskConvertVersion(std::string_view text) override {
        Questions.emplace_back(text);
        return convert_;
    }
    void UseDefaultIniPath() override { ++DefaultPathCalls; }

    std::vector<std::string> Errors;
    std::vector<std::string> Questions;
    std::vector<std::string> Notes;
    int DefaultPathCalls = 0;

  private:
    bool convert_;
};
