// SPDX-License-Identifier: MIT
#include "tui/demo/demo_dialog.h"

#include "tui/controls/button.h"
#include "tui/controls/cluster.h"
#include "tui/controls/input_line.h"
#include "tui/controls/static_text.h"
#include "tui/core/commands.h"
#include "tui/demo/frame_box.h"

namespace {
// Builds the dialog from controls laid over frame texts and binds them to the fields of the
// caller's TDemoData. SetData carries the fields into the controls and GetData carries them back;
// Toggle wraps its change in that pair. The button's title and switchOn_ have to change together,
// as the title tells what the next press does.
const char* const kOnTitle = "Alles a~n~";
const char* const kOffTitle = "Alles au~s~";
}  // namespace

// data is kept by reference, so it must outlive the dialog.
TDemoDialog::TDemoDialog(TDemoData& data)
    : TDialog(TRect(0, 0, 62, 21), "Steuerelemente"), data_(data) {
    Options |= ofCentered;

    auto* probes = Insert(std::make_unique<TCheckBoxes>(
        TRect(3, 2, 29, 6),
        std::vector<std::string>{"~G~rafik", "~M~aus", "~T~astatur", "Dru~c~ker"}));
    probes->Bind(data_.Probes);
    InsertBoxTop(*this, 1, 2, 29, "┌─", "~P~roben", probes, "┐");
    InsertBoxSides(*this, 2, 5, 2, 29);
    InsertBoxBottom(*this, 6, 2, 29);

    auto* mode = Insert(std::make_unique<TRadioButtons>(
        TRect(32, 2, 59, 5), std::vector<std::string>{"~L~angsam", "~R~asch", "~V~orsichtig"}));
    mode->Bind(data_.Mode);
    InsertBoxTop(*this, 1, 31, 59, "┌─", "~B~etrieb", mode, "┐");
    // The sides run to row 5 although the three radio buttons end at row 4, which makes this box
    // as high as the one beside it.
    InsertBoxSides(*this, 2, 5, 31, 59);
    InsertBoxBottom(*this, 6, 31, 59);

    // Six entries in three rows, 8 to 10, so they take two columns.
    auto* files = Insert(std::make_unique<TCheckBoxes>(
        TRect(3, 8, 59, 11), std::vector<std::string>{"AUTOEXEC.BAT", "CONFIG.SYS", "WIN.INI",
                                                      "Datei 1     ", "Datei 2", "SYSTEM.INI"}));
    files->Bind(data_.Files);
    InsertBoxTop(*this, 7, 2, 59, "┌─", "~D~ateien", files, "┐");
    InsertBoxSides(*this, 8, 10, 2, 59);

    auto* name = Insert(std::make_unique<TInputLine>(TRect(3, 12, 59, 13), 40, TTextKind::Cp437));
    name->Bind(data_.Name);
    // No bottom line is drawn for the box above: the "├─" and "┤" of this top line close it and
    // open the next one.
    InsertBoxTop(*this, 11, 2, 59, "├─", "~K~ennung (CP437)", name, "┤");
    InsertBoxSides(*this, 12, 12, 2, 59);

    auto* path = Insert(std::make_unique<TInputLine>(TRect(3, 14, 59, 15), 255, TTextKind::Utf8));
    path->Bind(data_.Path);
    InsertBoxTop(*this, 13, 2, 59, "├─", "P~f~ad (UTF-8)", path, "┤");
    InsertBoxSides(*this, 14, 15, 2, 59);
    Insert(std::make_unique<TStaticText>(TRect(3, 15, 59, 16),
                                         " Tab wechselt, Leertaste kreuzt an, Ins überschreibt"));
    InsertBoxBottom(*this, 16, 2, 59);
    Insert(std::make_unique<TStaticText>(TRect(3, 17, 59, 18), "Zentrierter Text",
                                         TStaticText::Style::Centered));

    Insert(std::make_unique<TButton>(TRect(2, 18, 14, 20), "~O~K", cmOK, bfDefault));
    Insert(std::make_unique<TButton>(TRect(14, 18, 27, 20), "~A~bbruch", cmCancel, bfNormal));
    // Only a wholly empty state starts with "switch on". The default Probes of 0x0005 makes this
    // false, so the button first offers to switch off.
    switchOn_ = data_.Probes == 0 && data_.Files == 0;
    toggle_ = Insert(std::make_unique<TButton>(
        TRect(27, 18, 41, 20), switchOn_ ? kOnTitle : kOffTitle, cmDemoToggle, bfNormal));
    Insert(std::make_unique<TButton>(TRect(41, 18, 54, 20), "M~e~ldung", cmDemoMessage, bfNormal));

    probes->Focus();
    // Comes after the last Bind, so all the bound controls get their values.
    SetData();
}

TDemoDialog::~TDemoDialog() {
    // Null for a dialog nobody watches, such as the modal copy.
    if (watcher_ != nullptr)
        *watcher_ = nullptr;
}

void TDemoDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmDemoToggle) {
        ClearEvent(event);
        Toggle();
    }
}

void TDemoDialog::Toggle() {
    // Fetches the edits made so far; otherwise SetData below would overwrite the mode and both
    // input lines with older values.
    GetData();
    data_.Probes = data_.Files = switchOn_ ? 0xFFFF : 0;
    SetData();
    // Still reads the old switchOn_: after switching everything on, the title offers to switch
    // off. The flip must stay below this line.
    toggle_->SetTitle(switchOn_ ? kOffTitle : kOnTitle);
    switchOn_ = !switchOn_;
    DrawView();
}
