// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tui/core/canvas.h"
#include "tui/core/event.h"
#include "tui/core/geometry.h"

class TGroup;
class TProgram;

// View options.
enum : uint16_t {
    ofSelectable = 0x0001,
    ofTopSelect = 0x0002,
    ofFirstClick = 0x0004,
    ofFramed = 0x0008,
    ofPreProcess = 0x0010,
    ofPostProcess = 0x0020,
    ofCenterX = 0x0100,
    ofCenterY = 0x0200,
    ofCentered = ofCenterX | ofCenterY,
};

// View state.
enum : uint16_t {
    sfVisible = 0x0001,
    sfCursorVis = 0x0002,
    sfCursorIns = 0x0004,
    sfShadow = 0x0008,
    sfActive = 0x0010,
    sfSelected = 0x0020,
    sfFocused = 0x0040,
    sfDragging = 0x0080,
    sfDisabled = 0x0100,
    sfModal = 0x0200,
};

// Grow modes: how a view follows its owner's size change.
enum : uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,
};

// The base of everything on the screen. A view is owned by the group it is
// inserted into, which deletes it with itself.
class TView {
  public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // Geometry, relative to the owner.
    TRect GetBounds() const { return {origin_, origin_ + size_}; }
    TRect GetExtent() const { return {TPoint{0, 0}, size_}; }
    TPoint Origin() const { return origin_; }
    TPoint Size() const { return size_; }
    virtual void ChangeBounds(const TRect& bounds);
    void MoveTo(int x, int y);
    // Called when the owner changed size by delta; applies the grow mode.
    virtual void CalcBounds(TRect& bounds, TPoint delta) const;
    TPoint MakeGlobal(TPoint local) const;
    TPoint MakeLocal(TPoint global) const;
    bool MouseInView(TPoint global) const;

    // Drawing. Draw() paints the whole view into a canvas whose (0,0) is the
    // view's top left; DrawView() asks for a repaint.
    virtual void Draw(TCanvas& canvas);
    void DrawView();

    // Events.
    virtual void HandleEvent(TEvent& event);
    void ClearEvent(TEvent& event);

    // Requests that go up the tree: each view asks its owner, and the
    // program at the root answers. A view outside any program drops posted
    // events, gets no events, needs no repaint and has every command enabled.
    // Puts an event into the program's queue.
    virtual void PutEvent(const TEvent& event);
    // Waits for the next event of the program's loop, for views that follow
    // the mouse or run a loop of their own; false where there is no loop.
    virtual bool GetEvent(TEvent& event);
    // The screen needs a repaint.
    virtual void Invalidate();
    // Command set of the program this view belongs to.
    virtual bool CommandEnabled(uint16_t command) const;
    // The program at the root, or nullptr.
    virtual TProgram* Program() const;

    // State and options.
    virtual void SetState(uint16_t state, bool enable);
    bool GetState(uint16_t state) const { return (state_ & state) == state; }
    uint16_t Options = 0;
    uint8_t GrowMode = 0;
    uint16_t HelpCtx = 0;

    bool Focus();  // selects this view and makes it focused within its owners
    void Select();
    void Show();
    void Hide();

    // Cursor, in view coordinates.
    void SetCursor(int x, int y);
    TPoint Cursor() const { return cursor_; }
    void ShowCursor();
    void HideCursor();
    void BlockCursor();
    void NormalCursor();

    // Data transfer. A control that carries a settings field is bound to it;
    // the dialog's SetData()/GetData() call these in insertion order.
    virtual bool CarriesData() const { return false; }
    virtual void LoadData() {}   // bound field -> control
    virtual void StoreData() {}  // control -> bound field

    // Ends the innermost modal run that contains this view.
    virtual void EndModal(uint16_t command);
    // Whether the view agrees to end the run with this command.
    virtual bool Valid(uint16_t command);

    TGroup* Owner() const { return owner_; }

  private:
    friend class TGroup;
    TGroup* owner_ = nullptr;
    TPoint origin_;
    TPoint size_;
    TPoint cursor_;
    uint16_t state_ = sfVisible;
};
