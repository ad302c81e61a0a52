// SPDX-License-Identifier: MIT
// Every dialog as built, written out as text and compared with the golden
// text committed beside this test (tests/dialogs/golden/): its controls in
// insertion order with kind, bounds, text, label link, command and what an
// opener button opens; its data record; and its Tab order. The golden texts
// are not written by hand: scripts/golden writes them anew from the
// program, and the review reads the change as a diff. A dialog that changes
// without them, a dialog without its golden text and a golden text without
// its dialog fail here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/option_dialog_def.h"
#include "tests/dialogs/all_dialogs.h"
#include "tests/dialogs/dialog_harness.h"
#include "tests/support/golden_text.h"
#include "tests/support/records.h"
#include "tui/core/keys.h"

namespace {

const std::filesystem::path kGoldenDir =
    std::filesystem::path(ZUX_SOURCE_DIR) / "tests/dialogs/golden";

// The file name of a dialog's text: its title in lower-case ASCII.
std::string FileName(const std::string& title) {
    std::string name;
    for (size_t i = 0; i < title.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(title[i]);
        std::string part;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            part = std::string(1, static_cast<char>(c));
        } else if (c >= 'A' && c <= 'Z') {
            part = std::string(1, static_cast<char>(c - 'A' + 'a'));
        } else if (title.compare(i, 2, "ä") == 0 || title.compare(i, 2, "Ä") == 0) {
            part = "ae";
        } else if (title.compare(i, 2, "ö") == 0 || title.compare(i, 2, "Ö") == 0) {
            part = "oe";
        } else if (title.compare(i, 2, "ü") == 0 || title.compare(i, 2, "Ü") == 0) {
            part = "ue";
        } else if (title.compare(i, 2, "ß") == 0) {
            part = "ss";
        }
        if (part.empty()) {
            if (!name.empty() && name.back() != '-') {
                name += '-';
            }
        } else {
            name += part;
        }
        if (c >= 0xC0) {
            while (i + 1 < title.size() &&
                   (static_cast<unsigned char>(title[i + 1]) & 0xC0) == 0x80)
                ++i;
        }
    }
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name + ".txt";
}

// The focus at the start, then after each Tab, until it is back where it
// started.
std::vector<std::string> TabOrder(const TDialogView& d) {
    TDialogHarness h;
    h.State.Record = DistinctRecord();
    std::vector<std::string> names;
    const TView* first = nullptr;
    std::function<void()> step = [&] {
        const TView* now = h.Front()->Current();
        if (now == first || names.size() > h.Front()->Children().size()) {
            if (now != first) {
                names.emplace_back("(Tab does not come back to the start)");
            }
            h.Term.PushKey(kbEsc);
            return;
        }
        first = first == nullptr ? now : first;
        names.push_back(h.FocusName());
        h.Term.PushKey(kbTab);
        h.Then(step);
    };
    h.Then(step);
    h.App.ExecDialog(d.Make(h.State));
    return names;
}

std::string Text(const TDialogView& d) {
    TRunState state;
    state.Record = DistinctRecord();
    const std::unique_ptr<TDialog> dialog = d.Make(state);
    std::ostringstream out;
    out << "Made by scripts/golden from the program: a change here is a change of the dialog.\n"
        << "title " << dialog->Title() << "\n"
        << "size " << dialog->Size().X << " x " << dialog->Size().Y
        << ((dialog->Options & ofCentered) == ofCentered ? ", centred" : "") << "\n"
        << "\ncontrols, in insertion order:\n";
    const std::vector<std::string> children = DescribeChildren(*dialog);
    for (size_t k = 0; k < children.size(); ++k) {
        out << "#" << k << " " << children[k];
        if (children.size() == d.Controls->size()) {
            if (const TOpenedDef opens = (*d.Controls)[k].Opens)
                out << " opens " << opens().Title;
        }
        out << "\n";
    }
    if (children.size() != d.Controls->size()) {
        out << "(" << children.size() << " controls for " << d.Controls->size() << " rows)\n";
    }
    out << "\ndata, from a record with a value of its own in every field:\n";
    for (const std::string& value : DataValues(*dialog)) out << value << "\n";
    out << "\nTab order, from the focus at the start:\n";
    for (const std::string& name : TabOrder(d)) out << name << "\n";
    return out.str();
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines between the common start and the common end, golden ones with
// "-", built ones with "+".
std::string Difference(const std::string& golden, const std::string& built) {
    const std::vector<std::string> a = Lines(golden);
    const std::vector<std::string> b = Lines(built);
    size_t start = 0;
    while (start < a.size() && start < b.size() && a[start] == b[start]) ++start;
    size_t end = 0;
    while (end < a.size() - start && end < b.size() - start &&
           a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    std::string out = "@@ line " + std::to_string(start + 1) + "\n";
    for (size_t i = start; i < a.size() - end; ++i) out += "-" + a[i] + "\n";
    for (size_t i = start; i < b.size() - end; ++i) out += "+" + b[i] + "\n";
    return out;
}

}  // namespace

TEST(DialogGolden, EveryDialogIsBuiltAsItsGoldenTextSays) {
    std::set<std::string> names;
    for (const TDialogView& d : AllDialogs()) {
        const std::string name = FileName(d.Title);
        SCOPED_TRACE(d.Title + " (tests/dialogs/golden/" + name + ")");
        ASSERT_TRUE(names.insert(name).second)
            << "two dialogs would share the golden text " << name;
        const std::string text = Text(d);
        const std::filesystem::path path = kGoldenDir / name;
        if (RegeneratingGolden()) {
            std::ofstream(path, std::ios::binary) << text;
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(path))
            << "no golden text for the dialog; scripts/golden writes it";
        const std::string golden = ReadText(path);
        EXPECT_TRUE(golden == text)
            << "the dialog differs from its golden text:\n"
            << Difference(golden, text)
            << "if the change is meant, run scripts/golden and commit the diff it shows";
    }
    for (const auto& entry : std::filesystem::directory_iterator(kGoldenDir)) {
        const std::string name = entry.path().filename().string();
        if (names.contains(name))
            continue;
        if (RegeneratingGolden()) {
            std::filesystem::remove(entry.path());
        } else {
            ADD_FAILURE() << "tests/dialogs/golden/" << name
                          << " belongs to no dialog; scripts/golden removes it";
        }
    }
}
