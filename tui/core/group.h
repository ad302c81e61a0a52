// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "tui/core/view.h"

enum class TPhase { Focused, PreProcess, PostProcess };

// A view of views. Insertion order is the Tab order; a later inserted view is
// drawn in front of the earlier ones; each child is clipped to the group.
class TGroup : public TView {
  public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    // Takes ownership; returns the view for use (the group deletes it with
    // itself or through Destroy()).
    template <class T>
    T* Insert(std::unique_ptr<T> view) {
        T* raw = view.release();
        Adopt(raw);
        return raw;
    }
    // Gives ownership back to the caller; empty if the view is no child.
    template <class T>
    [[nodiscard]] std::unique_ptr<T> Remove(T* view) {
        return std::unique_ptr<T>(Take(view) ? view : nullptr);
    }
    // Removes and deletes.
    void Destroy(TView* view);

    const std::vector<TView*>& Children() const { return children_; }
    TView* Current() const { return current_; }
    void SetCurrent(TView* view);
    // Focus moves in Tab order (forwards true) among selectable views.
    void SelectNext(bool forwards);
    TView* FirstSelectable() const;

    void Draw(TCanvas& canvas) override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    void ChangeBounds(const TRect& bounds) override;

    // Modal run: handles events until EndModal(); returns its command.
    virtual uint16_t Execute();
    // Runs a group modally. One that is no child yet is inserted for the run
    // and taken out again afterwards, also when the run ends by an
    // exception; the caller keeps owning it.
    virtual uint16_t ExecView(TView* view);
    // Runs a dialog modally and hands it back with the command that ended
    // the run, to read its data from. The dialog dies with the result.
    template <class T>
    struct TModalResult {
        uint16_t Command = 0;
        std::unique_ptr<T> Dialog;
    };
    template <class T>
    TModalResult<T> ExecDialog(std::unique_ptr<T> dialog) {
        const uint16_t command = ExecView(dialog.get());
        return {command, std::move(dialog)};
    }
    void EndModal(uint16_t command) override;
    // Every child must agree.
    bool Valid(uint16_t command) override;

    // Data transfer over all data-bearing children in insertion order.
    void SetData();
    void GetData();

    TPhase Phase = TPhase::Focused;

  protected:
    // Places a view marked ofCenterX/ofCenterY in the middle of this group,
    // never with its top-left corner above or left of the group's.
    void CenterChild(TView* view) const;

    uint16_t endState_ = 0;
    bool running_ = false;

  private:
    friend class TView;
    // Puts a view into the list (moving it from another owner).
    void Adopt(TView* view);
    // Takes a child out of the list, handing the focus on; false if the view
    // is no child.
    bool Take(TView* view);
    // Takes the view out of the list without telling it (used while it dies).
    void Detach(TView* view);

    // Owned: deleted by the destructor and by Destroy(); given up by
    // Remove(). A view run by ExecView() is listed for its run only.
    std::vector<TView*> children_;
    TView* current_ = nullptr;
    bool ended_ = false;
};
