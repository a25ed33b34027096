#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace engine {

// A timeline of tweens, nested sequences, intervals and callbacks. Animations placed on it are
// driven by it (never by the TweenManager), and may be placed only before the sequence starts
// playing. Its duration is where its last item ends.
//
// Callbacks fire when the playhead passes their time, in either direction (a yoyo pass fires
// them again on the way back). Items at the same time run in the order they were added.
class Sequence : public TweenBase {
public:
    static std::shared_ptr<Sequence> Create();

    // At the current end of the timeline.
    void Append(std::shared_ptr<TweenBase> child);
    // At the start of the item added last, so the two run together.
    void Join(std::shared_ptr<TweenBase> child);
    // At an absolute time on the timeline.
    void Insert(float time, std::shared_ptr<TweenBase> child);
    void AppendInterval(float seconds);
    void AppendCallback(Callback fn);
    void InsertCallback(float time, Callback fn);

    std::size_t ItemCount() const { return items_.size(); }

protected:
    double LoopDuration() const override;
    void Render(double from, double to) override;
    void RewindForRestart() override { RewindChildren(); }
    void ResetToStart() override { RewindChildren(); }
    void KillNestedTargets(const GameObject* target) override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenBase> child;  // or
        std::shared_ptr<const Callback> callback;
    };
    Sequence() = default;
    bool CanEdit(const char* what) const;
    bool Adopt(const std::shared_ptr<TweenBase>& child);
    static double CheckedTime(float time, const char* what);
    void Place(Item item);
    // Moves one item for a sweep of the playhead; false once the sequence stopped.
    bool Visit(Item& item, double from, double to, bool forward);
    void RewindChildren();

    std::vector<Item> items_;  // ordered by start, then by insertion
    double intervalEnd_ = 0.0;
    double lastStart_ = 0.0;
};

}  // namespace engine
