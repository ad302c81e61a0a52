#include "config/ini_writer.h"

#include "config/ini_format.h"
#include "config/ini_messages.h"
#include "config/safe_replace.h"

bool WriteIniFileUsing(TIniUserInterface& ui, const TSettings& s, TFileSystem& fs) {
    if (ReplaceFileSafely(s.IniPath, FormatIniFile(s), fs)) {
        return true;
    }
    ui.ShowError(kCreateErrorMessage);
    return false;
}

bool WriteIniFile(TIniUserInterface& ui, const TSettings& s) {
    TFileSystem fs;
    return WriteIniFileUsing(ui, s, fs);
}
