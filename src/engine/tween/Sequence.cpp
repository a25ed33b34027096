/*
 * Builds a timeline of child animations and callbacks, then plays it by sweeping a playhead across
 * it. Each building call passes CanEdit, and those that take a child also pass Adopt, before Place
 * files the item by start time. During playback Render hands the sweep to Visit item by item and
 * stops as soon as the sequence is no longer alive. Intervals are not items; they only push out
 * the end that LoopDuration reports.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

std::shared_ptr<Sequence> Sequence::Create() {
    // The constructor is private, so make_shared cannot reach it. Shared ownership is needed
    // because Adopt gives children a weak_from_this link.
    return std::shared_ptr<Sequence>(new Sequence());
}

bool Sequence::CanEdit(const char* what) const {
    if (started_ || !Alive()) {
        Log::Error(std::string("sequence: ") + what + " after the sequence started; ignored");
        return false;
    }
    return true;
}

double Sequence::CheckedTime(float time, const char* what) {
    if (std::isfinite(time) && time >= 0.0f)
        return time;
    Log::Error(std::string("sequence: ") + what + " needs a finite time >= 0; using 0");
    return 0.0;
}

// Claims the child for this sequence. Callers run CanEdit first, so a refused edit does not leave
// the child marked as nested.
bool Sequence::Adopt(const std::shared_ptr<TweenBase>& child) {
    if (!child) {
        Log::Error("sequence: cannot add an empty tween");
        return false;
    }
    if (child->nested_ || child->started_ || !child->Alive()) {
        Log::Error("sequence: a tween can join a sequence only once, before it starts playing");
        return false;
    }
    // Walks up from this sequence through its parents. If inner already sits in outer,
    // inner.Append(outer) finds outer here; accepting it would make the two own each other.
    for (const TweenBase* p = this; p; p = p->parent_.lock().get()) {
        if (p == child.get()) {
            Log::Error("sequence: cannot contain itself");
            return false;
        }
    }
    // An endless child would have no end for later items to follow. This comes after the
    // rejections, so a refused child keeps its loops.
    if (child->loops_ < 0) {
        Log::Error("sequence: endless loops are not allowed inside a sequence; using 1");
        child->loops_ = 1;
    }
    child->nested_ = true;
    child->parent_ = weak_from_this();
    return true;
}

void Sequence::Place(Item item) {
    // upper_bound lands behind equal starts, which keeps insertion order: adding 1 to starts 0, 1,
    // 1, 2 puts it at index 3.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    lastStart_ = item.start;
    items_.insert(at, std::move(item));
}

void Sequence::Append(std::shared_ptr<TweenBase> child) {
    if (!CanEdit("Append") || !Adopt(child))
        return;
    // The start is fixed now; lengthening an earlier child afterwards does not move this item.
    Place({LoopDuration(), std::move(child), nullptr});
}

void Sequence::Join(std::shared_ptr<TweenBase> child) {
    if (!CanEdit("Join") || !Adopt(child))
        return;
    Place({lastStart_, std::move(child), nullptr});
}

void Sequence::Insert(float time, std::shared_ptr<TweenBase> child) {
    if (!CanEdit("Insert") || !Adopt(child))
        return;
    Place({CheckedTime(time, "Insert"), std::move(child), nullptr});
}

void Sequence::AppendInterval(float seconds) {
    if (!CanEdit("AppendInterval"))
        return;
    const double start = LoopDuration();
    // A Join right after an interval starts where the interval starts, not where it ends.
    lastStart_ = start;
    // Keeps the gap even with nothing after it: after a 1 s tween, 0.5 gives 1.5, where the next
    // Append lands.
    intervalEnd_ = start + CheckedTime(seconds, "AppendInterval");
}

void Sequence::AppendCallback(Callback fn) {
    if (!CanEdit("AppendCallback"))
        return;
    Place({LoopDuration(), nullptr, Wrap(std::move(fn))});
}

void Sequence::InsertCallback(float time, Callback fn) {
    if (!CanEdit("InsertCallback"))
        return;
    Place({CheckedTime(time, "InsertCallback"), nullptr, Wrap(std::move(fn))});
}

double Sequence::LoopDuration() const {
    // Computed, not stored: a child's delay or loops may still change before the start.
    double end = intervalEnd_;
    for (const Item& item : items_) {
        const double itemEnd = item.child ? item.start + item.child->Span() : item.start;
        end = std::max(end, itemEnd);
    }
    return end;
}

bool Sequence::Visit(Item& item, double from, double to, bool forward) {
    if (item.callback) {
        const double at = item.start;
        // The sweep leaves out its starting point and includes its end, so a callback at 1 fires
        // once across 0 to 1 and 1 to 2. One at 0 needs a forward sweep from below 0.
        const bool crossed = forward ? (at > from && at <= to) : (at >= to && at < from);
        if (crossed) {
            // A callback may complete or kill this sequence: it must continue from here.
            SetPlayhead(at);
            Invoke(item.callback, "sequence callback");
        }
        return Alive();
    }
    TweenBase& child = *item.child;
    // A child that has ended is skipped, and true lets the remaining items carry on.
    if (!child.Alive())
        return true;
    if (child.target_ && child.target_->IsDestroyed()) {
        child.KillSilently();
        return true;
    }
    const double start = item.start;
    const double end = start + child.Span();
    const bool touched = forward ? (end > from && start <= to) : (start < from && end >= to);
    // The local time is not clamped: for a child from 1 to 2, a sweep from 0.5 to 3 passes 2, and
    // one from 3 back to 0.5 passes -0.5.
    if (touched)
        child.GotoTime(to - start);
    return Alive();
}

void Sequence::Render(double from, double to) {
    if (from == to)
        return;
    const bool forward = to > from;
    // Forward sweeps visit items in timeline order and backward ones in reverse, so the item
    // that owns a value last at the playhead writes it last.
    if (forward) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (!Visit(items_[i], from, to, true))
                return;
    } else {
        for (std::size_t i = items_.size(); i-- > 0;)
            if (!Visit(items_[i], from, to, false))
                return;
    }
}

void Sequence::RewindChildren() {
    // Goes backwards so that, where children share a value, the earliest one rewinds last and its
    // start value stays.
    for (std::size_t i = items_.size(); i-- > 0;)
        if (items_[i].child)
            items_[i].child->Rewind();
}

void Sequence::KillNestedTargets(const GameObject* target) {
    for (Item& item : items_) {
        if (!item.child)
            continue;
        // A match ends the whole child, nested sequence included; otherwise the search goes
        // deeper. A null target matches children whose target_ is null.
        if (item.child->target_ == target)
            item.child->KillSilently();
        else
            item.child->KillNestedTargets(target);
    }
}

}  // namespace engine
