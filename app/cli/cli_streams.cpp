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

// The table is in the order of the enumeration, so a code is its index.
constexpr bool InEnumOrder() {
    for (size_t i = 0; i < kTroubleCodeNames.size(); ++i) {
        if (static_cast<size_t>(kTroubleCodeNames[i].Code) != i) {
            return false;
        }
    }
    return static_cast<size_t>(TTroubleCode::SaveFailed) + 1 == kTroubleCodeNames.size();
}
static_assert(InEnumOrder(), "kTroubleCodeNames must list every TTroubleCode in its order");

}  // namespace

std::span<const TTroubleCodeName> TroubleCodeNames() {
    return kTroubleCodeNames;
}

std::string_view TroubleCodeName(TTroubleCode code) {
    return kTroubleCodeNames[static_cast<size_t>(code)].Name;
}

void TCliStreams::Fail(TTroubleCode code, std::string text) {
    Warn(text);
    if (!Trouble) {
        Trouble = TCliTrouble{code, std::move(text)};
    }
}

void TCliStreams::Warn(std::string_view text) {
    Err << "zux " << Command << ": " << text << '\n';
}
