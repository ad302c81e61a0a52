// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/ini_io.h"

// Stands in for the program's message boxes when a test or a benchmark calls
// the store: notes every box it would have shown and answers the version
// question as told.
class TFakeIniUi : public TIniUserInterface {
  public:
    // A benchmark reading files with thousands of faults counts the boxes
    // only (keepTexts false), so that their texts stay out of its figures.
    explicit TFakeIniUi(bool convert = false, bool keepTexts = true)
        : convert_(convert), keepTexts_(keepTexts) {}

    void ShowError(std::string_view text) override {
        ++ErrorCount;
        if (keepTexts_)
            Errors.emplace_back(text);
    }
    void ShowInformation(std::string_view text) override {
        ++NoteCount;
        if (keepTexts_)
            Notes.emplace_back(text);
    }
    bool AskConvertVersion(std::string_view text) override {
        ++QuestionCount;
        if (keepTexts_)
            Questions.emplace_back(text);
        return convert_;
    }
    void UseDefaultIniPath() override { ++DefaultPathCalls; }

    long Boxes() const { return ErrorCount + NoteCount + QuestionCount; }

    std::vector<std::string> Errors;
    std::vector<std::string> Notes;
    std::vector<std::string> Questions;
    long ErrorCount = 0;
    long NoteCount = 0;
    long QuestionCount = 0;
    int DefaultPathCalls = 0;

  private:
    bool convert_;
    bool keepTexts_;
};
