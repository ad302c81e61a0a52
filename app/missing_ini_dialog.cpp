// SPDX-License-Identifier: MIT
#include "app/missing_ini_dialog.h"

#include "app/commands.h"
#include "tui/controls/button.h"
#include "tui/controls/static_text.h"

namespace {

// "Programm b~e~enden" quits at once only while no INI path is settled. Once
// one is (the INI commands are enabled, e.g. after "INI-Datei neu
// erstellen..." with this dialog still open), a single stray E would throw
// away every edit, so it asks like "Beenden ohne speichern".
class TQuitButton : public TButton {
  public:
    explicit TQuitButton(const TRect& bounds)
        : TButton(bounds, "Programm b~e~enden", cmQuit, bfNormal) {}

    void Press() override {
        if (CommandEnabled(cmSaveAndExit))
            PutEvent(TEvent::Command(cmExitWithoutSaving));
        else
            TButton::Press();
    }
};

}  // namespace

TMissingIniDialog::TMissingIniDialog(std::function<void()> onGone)
    : TDialog(TRect(0, 5, 51, 17), "Fehlende Konfigurationsdatei"), onGone_(std::move(onGone)) {
    Options |= ofCentered;
    Flags &= static_cast<uint8_t>(~wfClose);
    Insert(std::make_unique<TStaticText>(TRect(2, 2, 50, 3),
                                         "Die Konfigurationsdatei ZENTROVA.INI konnte"));
    Insert(std::make_unique<TStaticText>(TRect(2, 3, 50, 4),
                                         "nicht im aktuellen Verzeichnis gefunden werden."));
    Insert(
        std::make_unique<TStaticText>(TRect(2, 5, 50, 6), "Wie möchten sie weiter fortfahren ?"));
    TView* first = Insert(
        std::make_unique<TButton>(TRect(2, 7, 24, 9), "Datei ~e~rstellen", cmCreateIni, bfNormal));
    Insert(std::make_unique<TButton>(TRect(27, 7, 49, 9), "~P~fad eintragen", cmEnterIniPath,
                                     bfNormal));
    Insert(std::make_unique<TButton>(TRect(2, 9, 24, 11), "Nach ~D~atei browsen", cmBrowseIni,
                                     bfNormal));
    Insert(std::make_unique<TQuitButton>(TRect(27, 9, 49, 11)));
    SetCurrent(first);
}

TMissingIniDialog::~TMissingIniDialog() {
    if (onGone_)
        onGone_();
}
