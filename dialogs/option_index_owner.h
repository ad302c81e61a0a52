// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TOptionIndex;
struct TTableDialogDef;

// One way into the dialogs: a menu item of the application and the dialog
// it runs. The dialog is named by the function that defines it, so a list of
// roots costs nothing until the index is made.
struct TOptionRoot {
    std::string Name;  // as the menu shows it, without hot-key marks and "..."
    uint16_t Command = 0;
    const TTableDialogDef& (*Def)() = nullptr;
};

// The index of every option behind the roots, made on its first use: walking
// every dialog's table at start would page in code and heap that a run
// without a search never needs. The run state holds one, so the dialogs ask
// it for the index without a call back into the application that knows the
// menus. Defined in option_index.cpp, beside the index.
class TOptionIndexOwner {
  public:
    TOptionIndexOwner();
    explicit TOptionIndexOwner(std::vector<TOptionRoot> roots);
    TOptionIndexOwner(TOptionIndexOwner&&) noexcept;
    TOptionIndexOwner& operator=(TOptionIndexOwner&&) noexcept;
    ~TOptionIndexOwner();

    const TOptionIndex& Index() const;

  private:
    std::vector<TOptionRoot> roots_;
    mutable std::unique_ptr<TOptionIndex> index_;
};
