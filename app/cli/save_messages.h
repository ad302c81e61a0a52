#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "config/ini_io.h"

// The writer's boxes as lines on standard error, for the subcommands that
// save.
class TSaveMessages : public TIniUserInterface {
  public:
    TSaveMessages(std::ostream& err, std::string command)
        : err_(err), command_(std::move(command)) {}

    void ShowError(std::string_view text) override {
        err_ << "zux " << command_ << ": " << text << '\n';
    }
    // One line as tools write it: the file first, then what happened and why.
    void ShowFileError(std::string_view before, std::string_view path,
                       std::string_view after) override {
        err_ << "zux " << command_ << ": " << path << ": " << OneLine(before, after) << '\n';
    }
    // The writer tells nothing but errors.
    void ShowInformation(std::string_view /*text*/) override {}
    bool AskConvertVersion(std::string_view /*text*/) override { return false; }
    void UseDefaultIniPath() override {}

  private:
    static std::string OneLine(std::string_view before, std::string_view after) {
        std::string text(before);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        size_t start = 0;
        while (start < after.size() && after[start] == '\n') ++start;
        if (start < after.size())
            text += " " + std::string(after.substr(start));
        for (char& c : text)
            if (c == '\n')
                c = ' ';
        return text;
    }

    std::ostream& err_;
    std::string command_;
};
