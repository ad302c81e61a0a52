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

    // Takes ownership; returns the view for chaining.
    TView* Insert(TView* view);
    // Gives ownership back to the caller.
    void Remove(TView* view);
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
    // Inserts the view, runs it modally, removes it (does not delete it).
    uint16_t ExecView(TView* view);
    void EndModal(uint16_t command) override;
    // Every child must agree.
    bool Valid(uint16_t command) override;

    // Data transfer over all data-bearing children in insertion order.
    void SetData();
    void GetData();

    TPhase phase = TPhase::Focused;

  protected:
    // Places a view marked ofCenterX/ofCenterY in the middle of this group,
    // never with its top-left corner above or left of the group's.
    void CenterChild(TView* view) const;

    uint16_t endState_ = 0;
    bool running_ = false;

  private:
    friend class TView;
    // Takes the view out of the list without telling it (used while it dies).
    void Detach(TView* view);

    std::vector<TView*> children_;
    TView* current_ = nullptr;
    bool ended_ = false;
};
