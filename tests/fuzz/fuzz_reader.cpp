// SPDX-License-Identifier: MIT
// The reader on any bytes. The first byte picks the answer to the version
// question and the size of the pieces the bytes arrive in.

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/ini_format.h"
#include "config/ini_reader.h"
#include "fuzz_invariants.h"
#include "tests/config/byte_sources.h"

namespace {

class TFuzzUi : public TIniUserInterface {
  public:
    explicit TFuzzUi(bool convert) : convert_(convert) {}
    void ShowError(std::string_view text) override {
        FUZZ_CHECK(!text.empty());
        ++Errors;
    }
    void ShowInformation(std::string_view text) override { FUZZ_CHECK(!text.empty()); }
    bool AskConvertVersion(std::string_view text) override {
        FUZZ_CHECK(text.starts_with("Die INI-Datei basiert auf der Zentrovaxis-Version "));
        ++Questions;
        return convert_;
    }
    void UseDefaultIniPath() override {}
    int Errors = 0;
    int Questions = 0;

  private:
    bool convert_;
};

void CheckAddress(const std::string& field, const std::string& kept, bool dump) {
    // The reader stores a field only through its check, which sets the kept
    // text to the same value; the defaults set both to the placeholder.
    FUZZ_CHECK(field == kept);
    if (field.empty()) {
        return;  // as the initial clear left it
    }
    if (dump) {
        FUZZ_CHECK(field == kDumpPlaceholder || IsNormalisedDump(field));
    } else {
        FUZZ_CHECK(field == kPortPlaceholder || IsNormalisedPort(field));
    }
}

TReadResult Read(std::string_view bytes, size_t piece, TSettings& s, TFuzzUi& ui) {
    TStringSource source(std::string(bytes), piece);
    return ReadIniLines(ui, s, source, "ZENTROVA.INI");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool convert = data[0] & 1;
    const size_t piece = 1 + (data[0] >> 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    TSettings s;
    TFuzzUi ui(convert);
    const TReadResult result = Read(bytes, piece, s, ui);
    FUZZ_CHECK(ui.Questions <= 1);
    FUZZ_CHECK((result == TReadResult::Quit) == (ui.Questions == 1 && !convert));

    FUZZ_CHECK(s.ScreenModeLimit <= 2);
    FUZZ_CHECK(s.ComXAddr.size() <= kPortAddrMax && s.LptXAddr.size() <= kPortAddrMax);
    FUZZ_CHECK(s.CustomDump.size() <= kDumpRangeMax);
    FUZZ_CHECK(s.ComXAddrKept.size() <= kTextMax && s.LptXAddrKept.size() <= kTextMax &&
               s.CustomDumpKept.size() <= kTextMax);
    for (const std::string& name : s.ExtraFileNames) {
        FUZZ_CHECK(name.size() <= kTextMax);
        FUZZ_CHECK(name.find_first_of("\r\n\x1A") == std::string::npos);
    }
    CheckAddress(s.ComXAddr, s.ComXAddrKept, false);
    CheckAddress(s.LptXAddr, s.LptXAddrKept, false);
    CheckAddress(s.CustomDump, s.CustomDumpKept, true);

    // What was read writes, reads and writes again to the same bytes, with
    // no question and no message.
    const std::string first = FormatIniFile(s);
    TSettings again;
    TFuzzUi quiet(false);
    FUZZ_CHECK(Read(first, piece, again, quiet) == TReadResult::Ok);
    FUZZ_CHECK(quiet.Errors == 0 && quiet.Questions == 0);
    FUZZ_CHECK(FormatIniFile(again) == first);
    return 0;
}
