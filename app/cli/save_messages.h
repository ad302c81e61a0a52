// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "app/cli/cli_streams.h"
#include "app/cli/ini_access.h"
#include "config/in_place_journal.h"
#include "config/ini_io.h"
#include "config/ini_messages.h"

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

    // Under the lock, before the file is read: a mended file is told, and
    // false when a torn one could not be mended (nothing may be saved then).
    bool TellMend(const std::string& path, const TMendReport& mend) {
        if (mend.Outcome == TMendReport::TOutcome::Failed) {
            ShowError(path + ": " + MendFailedMessage(mend.Journal, mend.Reason));
            return false;
        }
        if (mend.Mended()) {
            io_.Warn(path + ": " + MendedMessage(mend.Journal));
        }
        return true;
    }
    // After a good save: true when its journal stayed (a warning, told).
    bool TellJournalLeft(const TSaveResult& saved) {
        if (saved.JournalLeft.empty()) {
            return false;
        }
        // The save is made: a warning, no trouble for the error object.
        io_.Warn(saved.Path + ": " + JournalLeftMessage(saved.JournalLeft, saved.JournalReason));
        return true;
    }

  private:
    TCliStreams& io_;
};
