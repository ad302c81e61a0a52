// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "app/cli/cli_streams.h"
#include "app/cli/ini_access.h"
#include "config/ini_io.h"

// The writer's boxes as lines on standard error, for the subcommands that
// save.
class TSaveMessages : public TIniUserInterface {
  public:
    explicit TSaveMessages(TCliStreams& io) : io_(io) {}

    void ShowError(std::string_view text) override {
        io_.Fail(TTroubleCode::SaveFailed, std::string(text));
    }
    void ShowFileError(std::string_view before, std::string_view path,
                       std::string_view after) override {
        ShowError(FileErrorLine(before, path, after));
    }
    // The file this call was about, by the name it was given, and why.
    void ShowSaveError(const TSaveResult& failed) override {
        ShowError(failed.Path + ": nicht gespeichert: " + failed.Reason);
    }
    // The writer tells nothing but errors.
    void ShowInformation(std::string_view /*text*/) override {}
    bool AskConvertVersion(std::string_view /*text*/) override { return false; }
    void UseDefaultIniPath() override {}

  private:
    TCliStreams& io_;
};
