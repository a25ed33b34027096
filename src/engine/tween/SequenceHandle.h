/*
 * Wraps a shared Sequence in a small value type whose building calls can be chained. Each call
 * forwards to the Sequence when there is one and returns a copy of the handle, so every link of a
 * chain edits the same timeline. The methods are const because they change the sequence, not the
 * handle.
 */
#pragma once

#include "engine/tween/BasicTweenHandle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// The game's reference to a sequence. Building calls chain like the setters:
//   Tweens::NewSequence().Append(a).Join(b).AppendInterval(0.2f).AppendCallback(fn);
class SequenceHandle : public BasicTweenHandle<SequenceHandle, Sequence> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<Sequence> sequence)
        : BasicTweenHandle(std::move(sequence)) {}

    // An empty t still reaches the sequence as a null pointer, which Adopt logs and refuses.
    SequenceHandle Append(const TweenHandle& t) const { return Do(&Sequence::Append, t.Ptr()); }
    SequenceHandle Append(const SequenceHandle& s) const { return Do(&Sequence::Append, s.Ptr()); }
    SequenceHandle Join(const TweenHandle& t) const { return Do(&Sequence::Join, t.Ptr()); }
    SequenceHandle Join(const SequenceHandle& s) const { return Do(&Sequence::Join, s.Ptr()); }
    // Calls the sequence directly, since Do only fits methods whose sole argument is the child.
    SequenceHandle Insert(float time, const TweenHandle& t) const {
        if (ptr_)
            ptr_->Insert(time, t.Ptr());
        return *this;
    }
    SequenceHandle Insert(float time, const SequenceHandle& s) const {
        if (ptr_)
            ptr_->Insert(time, s.Ptr());
        return *this;
    }
    SequenceHandle AppendInterval(float seconds) const {
        if (ptr_)
            ptr_->AppendInterval(seconds);
        return *this;
    }
    SequenceHandle AppendCallback(TweenBase::Callback fn) const {
        if (ptr_)
            ptr_->AppendCallback(std::move(fn));
        return *this;
    }
    SequenceHandle InsertCallback(float time, TweenBase::Callback fn) const {
        if (ptr_)
            ptr_->InsertCallback(time, std::move(fn));
        return *this;
    }

private:
    // Shared path for Append and Join. The parameter type lets tween and sequence pointers both
    // convert to TweenBase; on an empty handle the child is dropped without a log entry.
    SequenceHandle Do(void (Sequence::*op)(std::shared_ptr<TweenBase>),
                      std::shared_ptr<TweenBase> child) const {
        if (ptr_)
            ((*ptr_).*op)(std::move(child));
        return *this;
    }
};

}  // namespace engine
