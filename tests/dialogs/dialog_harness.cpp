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

TDialogHarness::TDialogHarness(int width, int height) : term(width, height), app(term, term) {
    app.InitScreen();
    term.onEmpty = [this](THeadlessTerminal& t) {
        while (t.Empty() && !steps_.empty()) {
            auto step = std::move(steps_.front());
            steps_.pop_front();
            step();
        }
    };
}

TDialogHarness::~TDialogHarness() {
    term.onEmpty = nullptr;
}

TDialog* TDialogHarness::Front() const {
    const auto& views = app.Desktop()->Children();
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (auto* d = dynamic_cast<TDialog*>(*it))
            return d;
    return nullptr;
}

std::string TDialogHarness::TextAt(int x, int y, int width) const {
    TPoint p = Front()->MakeGlobal({x, y});
    return term.Text(p.x, p.y, width);
}

TAttr TDialogHarness::AttrAt(int x, int y) const {
    TPoint p = Front()->MakeGlobal({x, y});
    return term.CellAt(p.x, p.y).attr;
}

void TDialogHarness::ClickCloseIcon() {
    term.PushClick(Front()->MakeGlobal({3, 0}));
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
    if (auto* c = dynamic_cast<TCluster*>(v))
        return c->Items().front();
    if (auto* i = dynamic_cast<TInputLine*>(v)) {
        // An input line is named by the label linked to it.
        for (TView* l : Front()->Children())
            if (auto* label = dynamic_cast<TLabel*>(l); label != nullptr && label->Link() == i)
                return label->Text();
        return "input";
    }
    return "?";
}

namespace {

std::string Bounds(const TView* v) {
    TRect r = v->GetBounds();
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", r.a.x, r.a.y, r.b.x, r.b.y);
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
    return std::string("other ") + typeid(*view).name();
}

std::vector<std::string> DescribeChildren(const TGroup& group) {
    std::vector<std::string> out;
    for (const TView* v : group.Children()) out.push_back(Describe(group, v));
    return out;
}

TSettings DistinctRecord() {
    TSettings s;
    s.GraphicsOpts = 0x0101;
    s.ScreenModeLimit = 2;
    s.ProcessorOpts = 0x0102;
    s.InterruptOpts = 0x0103;
    s.PortOpts = 0x0104;
    s.OtherOpts = 0x0105;
    s.PnpReport = 0x0106;
    s.ComDiag = 0x0107;
    s.ComXAddr = "03F8";
    s.LptXAddr = "0378";
    s.LptDiag = 0x0108;
    for (size_t n = 1; n <= kFileNameCount; ++n) s.ExtraFileNames[n - 1] = "F" + std::to_string(n);
    s.ReportOverview = 0x0109;
    s.HardwareReport = {0x0201, 0x0202, 0x0203, 0x0204, 0x0205, 0x0206, 0x0207, 0x0208, 0x0209};
    s.MemoryReport = 0x0301;
    s.DriveReport = 0x0302;
    s.SoftwareReport = 0x0303;
    s.BenchmarkReport = 0x0304;
    s.SystemFilesReport = 0x0305;
    s.ExtraFilesReport = 0x0306;
    s.DumpReport = 0x0307;
    s.CustomDump = "C000,0000-7FFF";
    s.OtherReport = 0x0308;
    return s;
}

std::vector<std::string> DataValues(const TGroup& group) {
    std::vector<std::string> out;
    for (const TView* v : group.Children()) {
        if (!v->CarriesData())
            continue;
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
