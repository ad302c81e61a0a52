// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tui/filedialog/file_dialog.h"

// The file dialog for choosing the INI file: the framework's file dialog in
// this program's layout, with two drawn boxes (name field, file list) and the
// buttons "Ö~f~fnen" and "~A~bbruch" beside them. It lists the current
// directory with the wildcard from the start.
class TIniFileDialog : public TFileDialog {
  public:
    TIniFileDialog(std::string_view wildcard, std::string title, std::string labelText,
                   uint8_t historyId);
};
