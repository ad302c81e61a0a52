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
        tree.File("ZENTROVA.INI", std::string(1234, 'z'));
        tree.File("b.ini");
        tree.File("readme.txt");
        tree.Dir("sub");
        tree.File("sub/a.ini");
        cwd = std::make_unique<TWorkingDir>(tree.Root());
        app.InitScreen();
        ProcessHistory().Clear();
    }

    void Then(std::function<void()> step) { steps.Then(std::move(step)); }

    std::unique_ptr<TIniFileDialog> Make(uint8_t historyId = 100) {
        auto made = std::make_unique<TIniFileDialog>("*.INI", "Konfigurationsdatei wählen",
                                                     "Datei~n~ame:", historyId);
        dialog = made.get();
        return made;
    }
    // Runs a new dialog as the program does, with the name "*.INI".
    uint16_t Run(std::string& fileName, uint8_t historyId = 100) {
        return ExecFileDialog(app, Make(historyId), fileName);
    }

    std::string Screen() const {
        std::string all;
        for (int y = 0; y < 25; ++y) all += term.RowText(y) + "\n";
        return all;
    }
    bool Shows(const std::string& text) const { return Screen().find(text) != std::string::npos; }
    // Screen position of a point of the running dialog.
    TPoint At(int x, int y) const { return dialog->MakeGlobal(TPoint{x, y}); }
    // The text the name field holds while the dialog runs.
    std::string NameText() const { return dialog->NameField()->Text(); }

    TTempTree tree;
    std::unique_ptr<TWorkingDir> cwd;
    THeadlessTerminal term{80, 25};
    TProgram app{term, term};
    TStepScript steps{term};
    TIniFileDialog* dialog = nullptr;
};
