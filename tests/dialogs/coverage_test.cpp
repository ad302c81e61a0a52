// SPDX-License-Identifier: MIT
// One fact, one place: the option dialogs, the layout's key lines and the
// command numbers are kept apart in the code, and this test holds them
// together. A dialog row without its key line, a key line no dialog edits, a
// hot key used twice in one dialog, a command number used twice or an opener
// button that opens another dialog than its row names fails here, with the
// place named.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/ini_layout.h"
#include "config/option_words.h"
#include "dialogs/option_dialog.h"
#include "tests/dialogs/all_dialogs.h"
#include "tests/dialogs/dialog_harness.h"
#include "text/cp437.h"
#include "tui/core/keys.h"

namespace {

std::string KeyOf(const TIniLine& line) {
    return Cp437ToUtf8(line.Text.AsWritten());
}

const TIniLine* YesNoLine(TWordField word, unsigned bit) {
    for (const TIniLine& line : IniKeyLines())
        if (line.Kind == TLineKind::YesNo && line.Word == word && line.Bit == bit)
            return &line;
    return nullptr;
}

const TIniLine* WordLine(TWordField word) {
    for (const TIniLine& line : IniKeyLines())
        if (line.Kind != TLineKind::YesNo && line.Word == word)
            return &line;
    return nullptr;
}

const TIniLine* TextLine(TTextField field) {
    for (const TIniLine& line : IniKeyLines())
        if (line.Field == field)
            return &line;
    return nullptr;
}

// The hot keys of a text, lower-cased ("~O~K" gives "o").
std::vector<std::string> HotKeys(const std::string& text) {
    std::vector<std::string> keys;
    for (size_t at = text.find('~'); at != std::string::npos; at = text.find('~', at + 1)) {
        const size_t end = text.find('~', at + 1);
        if (end == std::string::npos)
            break;
        std::string key = text.substr(at + 1, end - at - 1);
        for (char& c : key)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        keys.push_back(key);
        at = end;
    }
    return keys;
}

// The commands of one header: "cmName = number," and the names that follow
// it without a number, as the compiler numbers them.
std::map<std::string, long> CommandsOf(const std::string& header) {
    std::ifstream in(std::string(ZUX_SOURCE_DIR) + "/" + header);
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, long> commands;
    const std::regex entry(R"(^\s*(cm[A-Za-z0-9]+)\s*(?:=\s*(\d+))?\s*,)");
    long next = 0;
    std::string line;
    while (std::getline(text, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, entry))
            continue;
        next = m[2].matched ? std::stol(m[2].str()) : next;
        commands[m[1].str()] = next++;
    }
    return commands;
}

}  // namespace

TEST(CoverageTest, OptionDialogsLayoutAndCommandsAgree) {
    // 1. Every cluster row and input line of every dialog has its key line.
    std::set<const TIniLine*> reached;
    for (const TDialogView& d : AllDialogs()) {
        for (const TControlRow& row : *d.Controls) {
            if (row.Kind == TRowKind::CheckBoxes) {
                for (unsigned bit = 0; bit < row.Items.size(); ++bit) {
                    const TIniLine* line = YesNoLine(row.Word, bit);
                    EXPECT_NE(line, nullptr) << d.Title << ": check box \"" << row.Items[bit]
                                             << "\" (bit " << bit << ") has no key line";
                    reached.insert(line);
                }
            } else if (row.Kind == TRowKind::RadioButtons) {
                const TIniLine* line = WordLine(row.Word);
                EXPECT_NE(line, nullptr) << d.Title << ": radio buttons \"" << row.Items.front()
                                         << "\" have no key line";
                reached.insert(line);
            } else if (row.Field) {
                const TIniLine* line = TextLine(row.Field);
                EXPECT_NE(line, nullptr) << d.Title << ": an input line has no key line";
                if (line != nullptr) {
                    EXPECT_TRUE(line->Kept == row.Kept)
                        << d.Title << ": the input line of " << KeyOf(*line)
                        << " keeps its text elsewhere than the file";
                }
                reached.insert(line);
            }
        }
    }

    // 2. Every key line is reached from some dialog.
    for (const TIniLine& line : IniKeyLines())
        EXPECT_TRUE(reached.count(&line)) << "no dialog edits " << KeyOf(line);

    // 3. The word table and the layout name the same words.
    for (const TOptionWord& w : kOptionWords)
        EXPECT_TRUE(YesNoLine(w.Word, 0) != nullptr) << "a word of the table has no key lines";
    for (const TIniLine& line : IniKeyLines()) {
        if (line.Kind != TLineKind::YesNo)
            continue;
        bool listed = false;
        for (const TOptionWord& w : kOptionWords) listed = listed || w.Word == line.Word;
        EXPECT_TRUE(listed) << KeyOf(line) << ": its word is missing from kOptionWords";
    }

    // 4. Hot keys are unique within each dialog, but for the clashes the
    //    dialogs are known for (dialog title, hot key). These tables have
    //    none; the E of "Datei ~e~rstellen" and "Programm b~e~enden" is in
    //    the missing-file dialog, which is no table.
    const std::set<std::pair<std::string, std::string>> knownClashes = {};
    for (const TDialogView& d : AllDialogs()) {
        std::map<std::string, std::string> owner;  // hot key -> text
        auto take = [&](const std::string& text) {
            for (const std::string& key : HotKeys(text)) {
                auto [it, fresh] = owner.emplace(key, text);
                if (!fresh && !knownClashes.count({d.Title, key}))
                    ADD_FAILURE() << d.Title << ": hot key " << key << " of \"" << text
                                  << "\" is already that of \"" << it->second << "\"";
            }
        };
        for (const TControlRow& row : *d.Controls) {
            take(row.Text);
            for (const std::string& item : row.Items) take(item);
            if (row.Kind == TRowKind::ToggleButton)
                for (const std::string& title : d.ToggleTitles) take(title);
        }
    }

    // 5. Command numbers are unique across the framework, the dialogs and
    //    the program.
    std::map<long, std::string> byNumber;
    for (const char* header : {"tui/core/commands.h", "dialogs/commands.h", "app/commands.h"}) {
        const std::map<std::string, long> commands = CommandsOf(header);
        EXPECT_FALSE(commands.empty()) << header << " read no commands";
        for (const auto& [name, number] : commands) {
            auto [it, fresh] = byNumber.emplace(number, name);
            EXPECT_TRUE(fresh) << name << " (" << header << ") has the number " << number << " of "
                               << it->second;
        }
    }
}

// Each button of a table sends a command of its own, and an opener row's
// button, pressed, opens the dialog the row names. The dialog finds the row
// by the button's command, so a command that stands twice in a table runs
// the first row's opener for both buttons.
TEST(CoverageTest, EveryOpenerButtonOpensTheDialogItsRowNames) {
    for (const TDialogView& d : AllDialogs()) {
        std::map<uint16_t, std::string> commands;  // command -> button title
        for (const TControlRow& row : *d.Controls) {
            if (row.Kind != TRowKind::Button && row.Kind != TRowKind::ToggleButton)
                continue;
            auto [it, fresh] = commands.emplace(row.Command, row.Text);
            EXPECT_TRUE(fresh) << d.Title << ": the button \"" << row.Text
                               << "\" sends the command " << row.Command << " of \"" << it->second
                               << "\"";
        }
        for (const TControlRow& row : *d.Controls) {
            if (row.Opener == nullptr)
                continue;
            SCOPED_TRACE(d.Title + ": \"" + row.Text + "\"");
            ASSERT_NE(row.Opens, nullptr) << "an opener row names no dialog";
            TDialogHarness h;
            std::string opened;
            h.Then([&] {
                const TRect& b = row.Bounds;
                h.Term.PushClick(h.Front()->MakeGlobal({(b.A.X + b.B.X) / 2, b.A.Y}));
            });
            h.Then([&] {
                opened = h.Front()->Title();
                h.Term.PushKey(kbEsc);
            });
            h.Then([&] { h.Term.PushKey(kbEsc); });
            h.App.ExecDialog(d.Make(h.State));
            EXPECT_TRUE(h.AllStepsRan());
            EXPECT_EQ(opened, row.Opens().Title);
        }
    }
}
