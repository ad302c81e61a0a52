#include "config/ini_writer.h"

#include "config/ini_format.h"
#include "config/ini_messages.h"
#include "config/safe_replace.h"

TSaveResult WriteIniFileUsing(TIniUserInterface& ui, const TSettings& s, TFileSystem& fs) {
    TSaveResult result = ReplaceFileSafely(s.IniPath, FormatIniFile(s), fs);
    if (!result) {
        // The file the user knows, not the temporary one that failed.
        ui.ShowFileError(std::string(kCreateErrorMessage) + "\n", s.IniPath, "\n" + result.Reason);
    }
    return result;
}

TSaveResult WriteIniFile(TIniUserInterface& ui, const TSettings& s) {
    TFileSystem fs;
    return WriteIniFileUsing(ui, s, fs);
}
