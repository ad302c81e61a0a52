// SPDX-License-Identifier: MIT
// The JSON examples of both manual pages, as a reader sees them (rendered by
// groff), run with the real binary: each command's output must be what the
// page shows, and every code of the program is explained on every page.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli_streams.h"
#include "config/ini_check.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/ini_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using TJson = nlohmann::ordered_json;

struct TPage {
    std::string Path;
    std::string Heading;  // of the section, as rendered
};

void PrintTo(const TPage& page, std::ostream* os) {
    *os << page.Path;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

size_t Indent(const std::string& line) {
    const size_t at = line.find_first_not_of(' ');
    return at == std::string::npos ? line.size() : at;
}

// The lines of the section, from its heading to the next one.
std::vector<std::string> Section(const TPage& page) {
    const TCliRun groff =
        RunWithoutTty(ZUX_GROFF, {"-man", "-Tutf8", "-P-cbou", page.Path}, "/", 20000);
    EXPECT_EQ(groff.ExitCode, 0) << groff.Err;
    std::vector<std::string> section;
    bool in = false;
    for (const std::string& line : Lines(groff.Out)) {
        if (!line.empty() && line[0] != ' ') {
            in = line == page.Heading;
        } else if (in) {
            section.push_back(line);
        }
    }
    EXPECT_FALSE(section.empty()) << "no section " << page.Heading << " in " << page.Path;
    return section;
}

// A command of an example ("$ ..."), and the lines the page shows under it.
struct TExample {
    std::string Command;
    std::vector<std::string> Shown;
};

std::vector<TExample> Examples(const std::vector<std::string>& section) {
    std::vector<TExample> examples;
    size_t indent = 0;
    for (const std::string& line : section) {
        const size_t at = Indent(line);
        if (line.compare(at, 2, "$ ") == 0) {
            examples.push_back({line.substr(at + 2), {}});
            indent = at;
        } else if (!examples.empty() && at >= indent && at < line.size()) {
            examples.back().Shown.push_back(line.substr(indent));
        } else {
            indent = static_cast<size_t>(-1);  // the block has ended
        }
    }
    return examples;
}

class JsonManual : public testing::TestWithParam<TPage> {};

// Run one after the other in one directory, as the page says: the lines
// before the first "{" are standard error, the rest one JSON text.
TEST_P(JsonManual, ExamplesPrintWhatThePageShows) {
    const std::vector<TExample> examples = Examples(Section(GetParam()));
    ASSERT_FALSE(examples.empty());
    TTempDir temp;
    WriteBytes(temp.File("ZENTROVA.INI"), DefaultBytes());
    std::set<std::string> members;
    for (const TExample& e : examples) {
        SCOPED_TRACE(e.Command);
        std::string err;
        std::string json;
        for (const std::string& line : e.Shown) {
            (json.empty() && !line.starts_with('{') ? err : json) += line + "\n";
        }
        const TCliRun r =
            RunWithoutTty("/bin/sh", {"-c", "zux() { '" ZUX_BINARY "' \"$@\"; }; " + e.Command},
                          temp.Path().string());
        EXPECT_EQ(r.Err, err);
        if (json.empty()) {
            EXPECT_EQ(r.Out, "");
            continue;
        }
        ASSERT_TRUE(TJson::accept(json)) << json;
        ASSERT_TRUE(TJson::accept(r.Out)) << r.Out;
        const TJson shown = TJson::parse(json);
        EXPECT_EQ(TJson::parse(r.Out), shown);
        for (const auto& [key, value] : shown.items()) {
            members.insert(key);
        }
    }
    // Every form of output has its example.
    EXPECT_EQ(members,
              (std::set<std::string>{"file", "values", "changes", "written", "findings", "error"}));
}

// The codes are the words of the tags (the lines the section indents
// least); every code of the program is among them.
TEST_P(JsonManual, ExplainsEveryCode) {
    const std::vector<std::string> section = Section(GetParam());
    size_t tagIndent = static_cast<size_t>(-1);
    for (const std::string& line : section) {
        if (!line.empty()) {
            tagIndent = std::min(tagIndent, Indent(line));
        }
    }
    std::set<std::string> tags;
    for (const std::string& line : section) {
        if (Indent(line) == tagIndent) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                if (word.ends_with(',')) {
                    word.pop_back();
                }
                tags.insert(word);
            }
        }
    }
    for (const TFindingCodeName& code : FindingCodeNames()) {
        EXPECT_TRUE(tags.contains(std::string(code.Name))) << code.Name;
    }
    for (const TTroubleCodeName& code : TroubleCodeNames()) {
        EXPECT_TRUE(tags.contains(std::string(code.Name))) << code.Name;
    }
}

// The translation shows the same commands.
TEST(JsonManualPages, TheTranslationShowsTheSameExamples) {
    std::vector<std::string> english, german;
    for (const TExample& e : Examples(Section({ZUX_MAN_DIR "/zux.1", "JSON OUTPUT"}))) {
        english.push_back(e.Command);
    }
    for (const TExample& e : Examples(Section({ZUX_MAN_DIR "/de/zux.1", "JSON-AUSGABE"}))) {
        german.push_back(e.Command);
    }
    EXPECT_EQ(english, german);
}

INSTANTIATE_TEST_SUITE_P(Pages, JsonManual,
                         testing::Values(TPage{ZUX_MAN_DIR "/zux.1", "JSON OUTPUT"},
                                         TPage{ZUX_MAN_DIR "/de/zux.1", "JSON-AUSGABE"}),
                         [](const testing::TestParamInfo<TPage>& info) {
                             return info.index == 0 ? std::string("English") : "German";
                         });

}  // namespace
