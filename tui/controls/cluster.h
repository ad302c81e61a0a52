// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tui/core/view.h"

// Check boxes and radio buttons: one item per row, top to bottom; with more
// items than rows the items continue in further columns, each column as wide
// as its longest item (trailing blanks included) plus six cells. Space or a
// click toggles/selects, arrows move, an item's hot key (if it has one)
// selects it. Data: one 16-bit word bound to a settings field.
class TCluster : public TView {
  public:
    TCluster(const TRect& bounds, std::vector<std::string> items);

    uint16_t Value() const { return value_; }
    void SetValue(uint16_t value);
    int Selected() const { return sel_; }  // item with the cursor
    // Puts the cursor on an item without pressing it, as a program that
    // leads the user to one item does; out-of-range items are ignored.
    void PlaceCursor(int item);
    const std::vector<std::string>& Items() const { return items_; }
    // Top-left cell of item i, relative to the cluster.
    TPoint ItemOrigin(int i) const;

    void Bind(uint16_t& field) { field_ = &field; }
    bool CarriesData() const override { return field_ != nullptr; }
    void LoadData() override;
    void StoreData() override;

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;

  protected:
    virtual bool Mark(int item) const = 0;
    virtual void Press(int item) = 0;
    virtual void MovedTo(int item);
    // The marker as drawn, for instance " [ ] " or " ( ) ".
    virtual const char* Icon() const = 0;
    virtual char32_t MarkChar() const = 0;
    // Called after the value was set from outside (SetValue, LoadData).
    virtual void ValueChanged() {}

    uint16_t value_ = 0;
    int sel_ = 0;

  private:
    int Rows() const;
    // Left cell of every column, and the right end of the last as last entry.
    std::vector<int> ColumnStarts() const;
    int ItemAt(TPoint local) const;
    void MoveTo(int item);
    void PressItem(int item);
    // The cursor on the selected item's mark, and the new state drawn.
    void ShowSelection();

    std::vector<std::string> items_;
    uint16_t* field_ = nullptr;
};

// Bit k of the value is item k.
class TCheckBoxes : public TCluster {
  public:
    using TCluster::TCluster;

  protected:
    bool Mark(int item) const override;
    void Press(int item) override;
    const char* Icon() const override { return " [ ] "; }
    char32_t MarkChar() const override { return U'X'; }
};

// The value is the index of the selected item.
class TRadioButtons : public TCluster {
  public:
    using TCluster::TCluster;

  protected:
    bool Mark(int item) const override;
    void Press(int item) override;
    void MovedTo(int item) override;
    void ValueChanged() override;
    const char* Icon() const override { return " ( ) "; }
    char32_t MarkChar() const override { return U'\u2022'; }
};
