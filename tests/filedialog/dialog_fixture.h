// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/ini_file_dialog.h"
#include "tests/filedialog/temp_tree.h"
#include "tests/support/step_script.h"
#include "tests/support/working_dir.h"
#include "tui/core/program.h"
#include "tui/filedialog/file_input_line.h"
#include "tui/filedialog/history_store.h"
#include "tui/headless/headless_terminal.h"

// A program on the headless terminal whose working directory is a scratch
// tree, and a script of steps for it (see TStepScript).
class DialogFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        tree_.File("ZENTROVA.INI", std::string(1234, 'z'));
        tree_.File("b.ini");
        tree_.File("readme.txt");
        tree_.Dir("sub");
        tree_.File("sub/a.ini");
        cwd_ = std::make_unique<TWorkingDir>(tree_.Root());
        app_.InitScreen();
        ProcessHistory().Clear();
    }

    void Then(std::function<void()> step) { steps_.Then(std::move(step)); }

    std::unique_ptr<TIniFileDialog> Make(uint8_t historyId = 100) {
        auto made = std::make_unique<TIniFileDialog>("*.INI", "Konfigurationsdatei wählen",
                                                     "Datei~n~ame:", historyId);
        dialog_ = made.get();
        return made;
    }
    // Runs a new dialog as the program does, with the name "*.INI".
    uint16_t Run(std::string& fileName, uint8_t historyId = 100) {
        return ExecFileDialog(app_, Make(historyId), fileName);
    }

    std::string Screen() const {
        std::string all;
        for (int y = 0; y < 25; ++y) all += term_.RowText(y) + "\n";
        return all;
    }
    bool Shows(const std::string& text) const { return Screen().find(text) != std::string::npos; }
    // Screen position of a point of the running dialog.
    TPoint At(int x, int y) const { return dialog_->MakeGlobal(TPoint{x, y}); }
    // The text the name field holds while the dialog runs.
    std::string NameText() const { return dialog_->NameField()->Text(); }

    TTempTree tree_;
    std::unique_ptr<TWorkingDir> cwd_;
    THeadlessTerminal term_{80, 25};
    TProgram app_{term_, term_};
    TStepScript steps_{term_};
    TIniFileDialog* dialog_ = nullptr;
};
