// SPDX-License-Identifier: MIT
// The check on any bytes. The first byte picks whether the lines the next
// save drops are listed too.

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/ini_check.h"
#include "config/ini_format.h"
#include "config/ini_layout.h"
#include "config/ini_reader.h"
#include "config/key_names.h"
#include "fuzz_invariants.h"
#include "tests/config/byte_sources.h"
#include "text/cp437.h"

namespace {

class TQuietUi : public TIniUserInterface {
  public:
    void ShowError(std::string_view /*text*/) override {}
    void ShowInformation(std::string_view /*text*/) override {}
    bool AskConvertVersion(std::string_view /*text*/) override { return true; }
    void UseDefaultIniPath() override {}
};

// Lines as the reader counts them.
unsigned CountLines(std::string_view bytes) {
    TStringSource source{std::string(bytes), 4096};
    TIniLineReader reader(source);
    std::string_view line;
    unsigned lines = 0;
    while (reader.Next(line)) {
        ++lines;
    }
    return lines;
}

// A finding shows the file's bytes through code page 437, escapes its
// control bytes and puts German quotes around them, so its text is UTF-8
// that code page 437 can hold but for the quotes.
bool IsCp437Utf8(std::string text) {
    for (const std::string_view quote : {"\u201E", "\u201C"}) {
        for (size_t at = text.find(quote); at != std::string::npos; at = text.find(quote)) {
            text.replace(at, quote.size(), "\"");
        }
    }
    return Utf8ToCp437(text).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool all = data[0] & 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const unsigned lines = CountLines(bytes);
    for (const TIniFinding& finding : CheckIniBytes(bytes, all)) {
        // Every finding names a line inside the file, or the whole file.
        if (finding.Line) {
            FUZZ_CHECK(*finding.Line >= 1 && *finding.Line <= lines);
        }
        FUZZ_CHECK(!finding.Text.empty());
        FUZZ_CHECK(finding.Text.find('\n') == std::string::npos);
        FUZZ_CHECK(IsCp437Utf8(finding.Text));
        if (finding.Key) {
            const TKeyMatch match = FindKey(*finding.Key);
            FUZZ_CHECK(match.Index.has_value());
            FUZZ_CHECK(KeyLabel(IniKeyLines()[*match.Index]) == *finding.Key);
        }
    }

    // What the editor would read from these bytes, once saved, reads as
    // written.
    TSettings s;
    TQuietUi ui;
    TStringSource source{std::string(bytes), 4096};
    ReadIniLines(ui, s, source, "ZENTROVA.INI");
    FUZZ_CHECK(CheckIniBytes(FormatIniFile(s), false).empty());
    return 0;
}
