// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "tui/core/view.h"

// A text that takes no input. Lines are split at '\n' and wrapped at the
// view's width. Normal and centred texts use the static-text colour; frame
// texts (the boxes drawn inside dialogs) use the highlighted-label colour.
class TStaticText : public TView {
  public:
    enum class Style { Normal, Centered, Frame };
    TStaticText(const TRect& bounds, std::string text, Style style = Style::Normal);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    Style GetStyle() const { return style_; }
    void Draw(TCanvas& canvas) override;

  private:
    std::string text_;
    Style style_;
};

// Convenience for the dialog tables.
inline std::unique_ptr<TStaticText> NewFrameText(const TRect& bounds, std::string text) {
    return std::make_unique<TStaticText>(bounds, std::move(text), TStaticText::Style::Frame);
}
