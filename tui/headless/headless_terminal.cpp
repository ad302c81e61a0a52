// SPDX-License-Identifier: MIT
#include "tui/headless/headless_terminal.h"
#include "text/display.h"

#include <stdexcept>

#include "text/utf8.h"
#include "tui/core/keys.h"

namespace {
// Enough for any test that waits on purpose; a forgotten key trips it at once.
constexpr int kStarvationLimit = 1000;
}  // namespace

// Replaces screen and keyboard with a stored screen copy and an event queue. The Push functions
// and Resize() append events, WaitEvent() hands them out in order, and Present() saves the latest
// picture for CellAt(), RowText() and Text() to read.
THeadlessTerminal::THeadlessTerminal(int width, int height)
    : size_{width, height}, shown_(width, height) {}

void THeadlessTerminal::Present(const TScreenBuffer& screen, TPoint cursor, TCursorShape shape) {
    shown_ = screen;
    cursor_ = cursor;
    shape_ = shape;
    ++presents_;
}

// The timeout is ignored: the call returns at once, with or without an event.
TEvent THeadlessTerminal::WaitEvent(int) {
    // The hook may queue events, so the queue is tested again afterwards.
    if (queue_.empty() && OnEmpty)
        OnEmpty(*this);
    if (queue_.empty()) {
        // After 1000 empty returns in a row, the next starved call throws.
        if (starved_ >= kStarvationLimit)
            throw std::runtime_error(
                "headless terminal: the program waits for input that never comes");
        ++starved_;
        return TEvent{};
    }
    // Any delivered event starts the count afresh.
    starved_ = 0;
    TEvent e = queue_.front();
    queue_.pop_front();
    return e;
}

void THeadlessTerminal::Push(const TEvent& event) {
    queue_.push_back(event);
}

void THeadlessTerminal::PushKey(uint16_t keyCode) {
    // Printable ASCII keys carry their character; special keys do not.
    const char32_t ch = keyCode >= 0x20 && keyCode < 0x7F ? keyCode : 0;
    Push(TEvent::Key(keyCode, ch));
}

void THeadlessTerminal::PushChar(char32_t ch) {
    // Characters outside ASCII get key code 0 and are carried by the character alone.
    const uint16_t code = ch < 0x80 ? static_cast<uint16_t>(ch) : 0;
    Push(TEvent::Key(code, ch));
}

void THeadlessTerminal::PushText(std::string_view utf8) {
    for (char32_t ch : DecodeForDisplay(utf8)) PushChar(ch);
}

void THeadlessTerminal::PushAlt(char letterOrDigit) {
    Push(TEvent::Key(GetAltCode(static_cast<unsigned char>(letterOrDigit)), 0, kbAltShift));
}

void THeadlessTerminal::PushClick(TPoint where, bool doubleClick) {
    Push(TEvent::MouseAt(evMouseDown, where, mbLeftButton, doubleClick));
    // The release follows the press in the queue, so code waiting for evMouseUp can finish.
    Push(TEvent::MouseAt(evMouseUp, where, 0, doubleClick));
}

void THeadlessTerminal::PushCommand(uint16_t command) {
    Push(TEvent::Command(command));
}

void THeadlessTerminal::Resize(int width, int height) {
    // Size() changes at once, while the stored picture keeps its old dimensions until the next
    // Present().
    size_ = {width, height};
    TEvent e;
    e.What = evResize;
    Push(e);
}

TCell THeadlessTerminal::CellAt(int x, int y) const {
    // Positions outside the picture yield a default cell, so Text() may run past the edge.
    return shown_.InBounds(x, y) ? shown_.At(x, y) : TCell{};
}

std::string THeadlessTerminal::RowText(int y) const {
    return Text(0, y, shown_.Width());
}

std::string THeadlessTerminal::Text(int x, int y, int width) const {
    std::string out;
    for (int i = 0; i < width; ++i) AppendUtf8(out, CellAt(x + i, y).Ch);
    return out;
}
