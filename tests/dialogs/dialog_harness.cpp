// SPDX-License-Identifier: MIT
#include "tests/dialogs/dialog_harness.h"

#include <cstdio>
#include <typeinfo>

#include "tui/controls/button.h"
#include "tui/controls/cluster.h"
#include "tui/controls/input_line.h"
#include "tui/controls/label.h"
#include "tui/controls/static_text.h"
#include "tui/core/desktop.h"
#include "tui/core/keys.h"

// Runs the application on a test terminal and puts what its dialogs show into words that tests can
// compare. One terminal serves both the application's terminal arguments, so pushed keys and drawn
// cells meet in it. The member helpers start from the front dialog and translate its coordinates
// to the screen. The free functions turn a group's children into one line of text each, or into
// their data values.
TDialogHarness::TDialogHarness(int width, int height) : Term(width, height), App(Term, Term) {
    App.InitScreen();
}

TDialog* TDialogHarness::Front() const {
    const auto& views = App.Desktop()->Children();
    // Goes from the last child to the first, so the dialog inserted last is found first; other
    // views are passed over.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (auto* d = dynamic_cast<TDialog*>(*it))
            return d;
    // The helpers below use the result without a check, so they need an open dialog.
    return nullptr;
}

std::string TDialogHarness::TextAt(int x, int y, int width) const {
    TPoint p = Front()->MakeGlobal({x, y});
    return Term.Text(p.X, p.Y, width);
}

TAttr TDialogHarness::AttrAt(int x, int y) const {
    TPoint p = Front()->MakeGlobal({x, y});
    return Term.CellAt(p.X, p.Y).Attr;
}

void TDialogHarness::ClickCloseIcon() {
    Term.PushClick(Front()->MakeGlobal({3, 0}));
}

std::string TDialogHarness::MessageText() const {
    for (TView* v : Front()->Children())
        if (auto* s = dynamic_cast<TStaticText*>(v))
            return s->Text();
    return {};
}

std::string TDialogHarness::FocusName() const {
    TView* v = Front()->Current();
    if (auto* b = dynamic_cast<TButton*>(v))
        return b->Title();
    // A cluster goes by its first item, whichever of its items has the focus.
    if (auto* c = dynamic_cast<TCluster*>(v))
        return c->Items().front();
    if (auto* i = dynamic_cast<TInputLine*>(v)) {
        // An input line is named by the label linked to it.
        for (TView* l : Front()->Children())
            if (auto* label = dynamic_cast<TLabel*>(l); label != nullptr && label->Link() == i)
                return label->Text();
        return "input";
    }
    // Also reached when no child is current, since casting a null pointer gives null.
    return "?";
}

namespace {

std::string Bounds(const TView* v) {
    TRect r = v->GetBounds();
    // Room for four 32-bit numbers of up to 11 characters, five signs and the closing zero: 50 in
    // all.
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", r.A.X, r.A.Y, r.B.X, r.B.Y);
    return buf;
}

std::string Items(const TCluster* c) {
    std::string s = "[";
    for (size_t i = 0; i < c->Items().size(); ++i) s += (i ? "|" : "") + c->Items()[i];
    return s + "]";
}

}  // namespace

std::string Describe(const TGroup& owner, const TView* view) {
    const std::string at = Bounds(view);
    if (auto* c = dynamic_cast<const TCheckBoxes*>(view))
        return "checkboxes " + at + " " + Items(c);
    if (auto* c = dynamic_cast<const TRadioButtons*>(view))
        return "radio " + at + " " + Items(c);
    if (auto* i = dynamic_cast<const TInputLine*>(view))
        return "input " + at + " max " + std::to_string(i->MaxChars()) +
               (i->Kind() == TTextKind::Cp437 ? " cp437" : " utf8");
    if (auto* l = dynamic_cast<const TLabel*>(view)) {
        // Stays -1 when the label's link is not among the owner's children; otherwise it is the
        // place in insertion order.
        int link = -1;
        for (size_t k = 0; k < owner.Children().size(); ++k)
            if (owner.Children()[k] == l->Link())
                link = static_cast<int>(k);
        return "label " + at + " " + l->Text() + " -> #" + std::to_string(link);
    }
    if (auto* b = dynamic_cast<const TButton*>(view))
        return "button " + at + " " + b->Title() + " " + std::to_string(b->Command()) +
               (b->IsDefault() ? " default" : "");
    if (auto* s = dynamic_cast<const TStaticText*>(view))
        return (s->GetStyle() == TStaticText::Style::Frame ? "frame " : "static ") + at + " " +
               s->Text();
    // The name is the compiler's own, so it can differ between compilers.
    return std::string("other ") + typeid(*view).name();
}

std::vector<std::string> DescribeChildren(const TGroup& group) {
    std::vector<std::string> out;
    for (const TView* v : group.Children()) out.push_back(Describe(group, v));
    return out;
}

std::vector<std::string> DataValues(const TGroup& group) {
    std::vector<std::string> out;
    for (const TView* v : group.Children()) {
        if (!v->CarriesData())
            continue;
        // Check boxes and radio buttons both give four hex digits: bits 0 and 1 set read as
        // 0x0003. A data view that is neither cluster nor input line adds no entry.
        if (auto* c = dynamic_cast<const TCluster*>(v)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "0x%04X", c->Value());
            out.push_back(buf);
        } else if (auto* i = dynamic_cast<const TInputLine*>(v)) {
            out.push_back(i->Text());
        }
    }
    return out;
}
