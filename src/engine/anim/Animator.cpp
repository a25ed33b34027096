/*
 * Runs one named clip at a time and writes its samples to the object's transform. SetTrigger picks
 * a transition and calls Play, which captures the base values, undoes an interrupted clip and
 * shows the first pose; Update then moves time on through Advance. Poses are computed from the
 * stored base rather than from the last frame, so they don't accumulate. Callbacks can call back
 * into the animator, so state is settled before they run and checked again afterwards.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Lets CurrentState return a reference when nothing has played.
const std::string kNoState;

// A std::exception from a callback is logged here, so Advance can still go on to the default
// state.
void RunCallback(const std::function<void()>& fn, const std::string& where) {
    if (!fn)
        return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e, where);
    }
}

}  // namespace

int Animator::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void Animator::AddState(std::string name, AnimationClip clip) {
    if (int i = FindState(name); i >= 0) {
        states_[static_cast<std::size_t>(i)].clip = std::move(clip);
        return;
    }
    states_.push_back({std::move(name), std::move(clip)});
}

void Animator::AddTrigger(std::string trigger, std::string toState, std::string fromState) {
    // The state names aren't checked here, so triggers may be added before their states; Play logs
    // a missing target.
    transitions_.push_back({std::move(trigger), std::move(toState), std::move(fromState)});
}

void Animator::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
}

// States are never removed, so the index stays valid, but the returned reference may dangle once
// AddState grows the vector.
const std::string& Animator::CurrentState() const {
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : kNoState;
}

void Animator::SetTrigger(std::string_view trigger) {
    lastTriggers_.emplace_back(trigger);
    while (lastTriggers_.size() > kTriggerHistory)
        lastTriggers_.pop_front();

    bool known = false;
    // The first transition that fits wins, in the order added, so a specific `from` must be added
    // before a catch-all for the same trigger.
    for (const Transition& t : transitions_) {
        if (t.trigger != trigger)
            continue;
        // A trigger that exists but doesn't apply in the current state is ignored without an
        // error.
        known = true;
        if (t.from.empty() || t.from == CurrentState()) {
            // Copied: Play may run callbacks that add transitions.
            const std::string to = t.to;
            Play(to);
            return;
        }
    }
    if (!known)
        Log::Error("animator on " + Object().Path() + ": no transition for trigger '" +
                   std::string(trigger) + "'");
}

bool Animator::Play(std::string_view state) {
    const int next = FindState(state);
    if (next < 0) {
        Log::Error("animator on " + Object().Path() + ": no state '" + std::string(state) + "'");
        return false;
    }
    // Must come before the first Apply, which overwrites the values being captured.
    CaptureBaseIfNeeded();
    // An interrupted clip puts its channels back; a finished one keeps its end pose (a slide
    // out stays out when the animator returns to its default state).
    if (current_ >= 0 && !finished_)
        RestoreBase(states_[static_cast<std::size_t>(current_)].clip);
    current_ = next;
    time_ = 0.0f;
    finished_ = false;
    // Allows the missing-setter error once per Play instead of once per frame.
    alphaWarned_ = false;
    // Show the first pose now, so the object never flashes its resting state for a frame.
    Apply(states_[static_cast<std::size_t>(next)].clip, 0.0f);
    return true;
}

void Animator::Start() {
    if (current_ < 0 && !defaultState_.empty())
        Play(defaultState_);
}

void Animator::Update() {
    Advance(Object().GetEngine().Time().deltaTime);
}

void Animator::Advance(float deltaTime) {
    if (current_ < 0 || finished_)
        return;
    const int playing = current_;
    // A copy: a finished-callback may replace the state's clip or add states.
    const AnimationClip clip = states_[static_cast<std::size_t>(playing)].clip;
    const float length = clip.Length();
    const float before = time_;
    time_ += deltaTime;
    if (!clip.Loops()) {
        if (time_ < length) {
            Apply(clip, time_);
            return;
        }
        // Lands exactly on the end, so a long frame still leaves the clip's last pose.
        time_ = length;
        Apply(clip, length);
        // Set before the callback: if that calls Play, `finished_` turns false again and the check
        // below leaves its choice alone.
        finished_ = true;
        Finish(clip);
        // Goes to the default state only if the callback started nothing, not even this same state
        // again. A default state that has just ended is not restarted, so it rests on its end
        // pose.
        if (current_ == playing && finished_ && !defaultState_.empty() &&
            defaultState_ != CurrentState())
            Play(defaultState_);
        return;
    }
    // Avoids dividing by zero below; a looping clip without length holds its pose and never calls
    // back.
    if (length <= 0.0f) {
        Apply(clip, 0.0f);
        return;
    }
    // With length 1, going from 0.9 to 1.1 raises the floor from 0 to 1, so the clip wrapped and
    // goes on at 0.1. A step across several cycles calls back once.
    const bool wrapped = std::floor(time_ / length) > std::floor(before / length);
    time_ = std::fmod(time_, length);
    Apply(clip, time_);
    if (wrapped)
        Finish(clip);
}

void Animator::Finish(const AnimationClip& clip) {
    RunCallback(clip.FinishedCallback(), "animation finished on " + Object().Path());
}

// Writes only channels that have keys, so code elsewhere can drive the others meanwhile.
void Animator::Apply(const AnimationClip& clip, float time) {
    RectTransform& rt = Transform();
    if (clip.Has(AnimChannel::Scale))
        rt.localScale = baseScale_ * clip.Sample(AnimChannel::Scale, time);
    if (clip.Has(AnimChannel::OffsetX))
        rt.anchoredPosition.x = basePosition_.x + clip.Sample(AnimChannel::OffsetX, time);
    if (clip.Has(AnimChannel::OffsetY))
        rt.anchoredPosition.y = basePosition_.y + clip.Sample(AnimChannel::OffsetY, time);
    if (clip.Has(AnimChannel::Rotation))
        rt.rotation = baseRotation_ + clip.Sample(AnimChannel::Rotation, time);
    if (!clip.Has(AnimChannel::Alpha))
        return;
    if (alphaSetter_) {
        alphaSetter_(clip.Sample(AnimChannel::Alpha, time));
    } else if (!alphaWarned_) {
        alphaWarned_ = true;
        Log::Error("animator on " + Object().Path() + ": clip '" + CurrentState() +
                   "' animates alpha but no alpha setter was given");
    }
}

// Alpha stays as last set, since no base value is kept for it.
void Animator::RestoreBase(const AnimationClip& clip) {
    RectTransform& rt = Transform();
    if (clip.Has(AnimChannel::Scale))
        rt.localScale = baseScale_;
    if (clip.Has(AnimChannel::OffsetX))
        rt.anchoredPosition.x = basePosition_.x;
    if (clip.Has(AnimChannel::OffsetY))
        rt.anchoredPosition.y = basePosition_.y;
    if (clip.Has(AnimChannel::Rotation))
        rt.rotation = baseRotation_;
}

void Animator::CaptureBaseIfNeeded() {
    if (!hasBase_)
        Rebase();
}

// Best called with the object at rest: at base 1 and a sampled scale of 1.1 it stores 1.1, and the
// same sample then gives 1.21.
void Animator::Rebase() {
    const RectTransform& rt = Transform();
    baseScale_ = rt.localScale;
    basePosition_ = rt.anchoredPosition;
    baseRotation_ = rt.rotation;
    hasBase_ = true;
}

}  // namespace engine
