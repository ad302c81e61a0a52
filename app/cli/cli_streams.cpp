// SPDX-License-Identifier: MIT
#include "app/cli/cli_streams.h"

#include <array>

namespace {

// Scripts match on these names: a name, once given, never changes.
constexpr std::array kTroubleCodeNames = {
    TTroubleCodeName{TTroubleCode::Usage, "usage"},
    TTroubleCodeName{TTroubleCode::NoFile, "no-file"},
    TTroubleCodeName{TTroubleCode::FileMissing, "file-missing"},
    TTroubleCodeName{TTroubleCode::AccessDenied, "access-denied"},
    TTroubleCodeName{TTroubleCode::NotAFile, "not-a-file"},
    TTroubleCodeName{TTroubleCode::UnsafeLink, "unsafe-link"},
    TTroubleCodeName{TTroubleCode::ReadFailed, "read-failed"},
    TTroubleCodeName{TTroubleCode::OtherVersion, "other-version"},
    TTroubleCodeName{TTroubleCode::UnknownKey, "unknown-key"},
    TTroubleCodeName{TTroubleCode::BadInput, "bad-input"},
    TTroubleCodeName{TTroubleCode::BadValue, "bad-value"},
    TTroubleCodeName{TTroubleCode::Locked, "locked"},
    TTroubleCodeName{TTroubleCode::ChangedOnDisk, "changed-on-disk"},
    TTroubleCodeName{TTroubleCode::SaveFailed, "save-failed"},
};

// TroubleCodeName uses the code's value as an index, so a row out of place would give scripts the
// wrong name. SaveFailed stands here as the last code and has to give way when one is added after
// it.
static_assert(ListsEveryCodeInOrder(kTroubleCodeNames, TTroubleCode::SaveFailed),
              "kTroubleCodeNames must list every TTroubleCode in its order");

}  // namespace

std::span<const TTroubleCodeName> TroubleCodeNames() {
    return kTroubleCodeNames;
}

std::string_view TroubleCodeName(TTroubleCode code) {
    // There is no range check: the code has to be one of the enumerators.
    return kTroubleCodeNames[static_cast<size_t>(code)].Name;
}

void TCliStreams::Fail(TTroubleCode code, std::string text) {
    // Warn has to come first, because the move below may leave text empty.
    Warn(text);
    // Later troubles are still printed, but the first stays for the error object: ReadFailed
    // followed by SaveFailed leaves ReadFailed.
    if (!Trouble) {
        Trouble = TCliTrouble{code, std::move(text)};
    }
}

void TCliStreams::Warn(std::string_view text) {
    Err << "zux " << Command << ": " << text << '\n';
}
