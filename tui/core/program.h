// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <initializer_list>
#include <memory>

#include "tui/core/command_set.h"
#include "tui/core/desktop.h"
#include "tui/core/group.h"
#include "tui/core/terminal.h"

// The root of the view tree: menu bar, desktop, status line, the event queue,
// the command set and the event loop. The backend is handed in, so the same
// program runs on a real terminal and on the headless one in tests.
class TProgram : public TGroup {
  public:
    TProgram(TDisplay& display, TInputSource& input);
    ~TProgram() override;

    // Builds desktop, status line and menu bar through the factories below.
    // A derived constructor calls it (virtual calls do not reach the derived
    // class from the base constructor). Each factory gets the rectangle its
    // view takes: the top row, the bottom row, the rows between. A factory
    // may return nullptr for none; the default desktop is a plain TDesktop.
    // The program knows its bars only as views: the menu bar pre-processes
    // every event, the status line sees each input event first (see
    // GetEvent), and a bar's own type stays with the controls.
    void InitScreen();
    virtual std::unique_ptr<TView> InitMenuBar(TRect r);
    virtual std::unique_ptr<TView> InitStatusLine(TRect r);
    virtual std::unique_ptr<TDesktop> InitDesktop(TRect r);

    TDesktop* Desktop() const { return desktop_; }
    TView* MenuBar() const { return menuBar_; }
    TView* StatusLine() const { return statusLine_; }

    // The main loop: runs until cmQuit is handled. Events posted before it
    // starts are delivered first.
    void Run();
    void HandleEvent(TEvent& event) override;
    // Runs whenever no event is waiting.
    virtual void Idle();

    // Event queue. GetEvent() returns a posted event first, else waits for
    // input (idling and repainting before it blocks). Keyboard and mouse
    // events pass the status line first, which turns its keys into commands.
    // GetEvent() always has an event to give (evNothing after a resize).
    void PutEvent(const TEvent& event) override;
    bool GetEvent(TEvent& event) override;

    // Runs a view modally on the desktop; returns the command that ended it.
    uint16_t ExecView(TView* view) override;
    // Modeless insertion into the desktop; returns the window for use.
    template <class T>
    T* InsertWindow(std::unique_ptr<T> window) {
        if (desktop_ != nullptr)
            return desktop_->InsertWindow(std::move(window));
        return Insert(std::move(window));
    }

    // Command set; a change is announced to all views (cmCommandSetChanged)
    // and redraws menu bar and status line.
    bool CommandEnabled(uint16_t command) const override { return commands_.Has(command); }
    void EnableCommands(std::initializer_list<uint16_t> commands);
    void DisableCommands(std::initializer_list<uint16_t> commands);

    // Repaints the whole tree into the screen buffer and presents the changes.
    void Redraw();
    void Invalidate() override { dirty_ = true; }
    TProgram* Program() const override { return const_cast<TProgram*>(this); }
    const TScreenBuffer& Screen() const { return screen_; }
    TDisplay& Display() { return display_; }

    // Milliseconds the loop may sleep when idle: by default up to the next
    // full second of the wall clock, so the clock ticks on time.
    virtual int IdleTimeout() const;

  private:
    void Resize();
    void AnnounceCommandSet();

    TDisplay& display_;
    TInputSource& input_;
    TScreenBuffer screen_;
    std::deque<TEvent> pending_;
    TCommandSet commands_;
    TDesktop* desktop_ = nullptr;
    TView* menuBar_ = nullptr;
    TView* statusLine_ = nullptr;
    bool dirty_ = true;
};
