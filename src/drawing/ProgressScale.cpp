/*
 * Draws a cycle as a row of segments with the present last. Choose picks the segments for a cycle
 * length, making copies when there are too few, and LayOut spreads them over the parent's width;
 * Show then sets visibility, colours and the pulse, and Complete later marks one position as done.
 * The chosen segments and their animators are parallel lists that stay in place between calls, so
 * completing a stage works on the row shown before it. The code relies on the present being the
 * last entry of _progressParts.
 */
#include "drawing/ProgressScale.h"

#include <algorithm>

#include "drawing/StageRemoteValues.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace qb {

void ProgressScale::Start() {
    BuildAnimatorsIfNeed();
    for (engine::Animator* a : _progressAnimators)
        Speed(a, false);
}

// Pairs by index, and the second bound covers segments whose animators are not built yet. Gives
// null for an image that is not in the row.
engine::Animator* ProgressScale::AnimatorOf(const engine::Image* part) const {
    for (std::size_t i = 0; i < _progressParts.size() && i < _progressAnimators.size(); ++i)
        if (_progressParts[i] == part)
            return _progressAnimators[i];
    return nullptr;
}

void ProgressScale::Speed(engine::Animator* animator, bool running) {
    // "Speed" 1 runs the segment's pulse, 0 holds it; either way it restarts from its start.
    if (animator)
        animator->Play(running ? kCurrentState : kIdleState);
}

void ProgressScale::BuildAnimatorsIfNeed() {
    // Continues from the first segment without an animator, so index i means the same segment in
    // both lists and repeated calls add nothing.
    while (_progressAnimators.size() < _progressParts.size()) {
        engine::Image* part = _progressParts[_progressAnimators.size()];
        engine::Animator* a = part->Object().GetComponent<engine::Animator>();
        // An animator already on the object is reused, which also keeps a rebuild after the list
        // was cleared from adding a second one. It is taken as it is, without adding the two
        // states.
        if (!a) {
            a = part->Object().AddComponent<engine::Animator>();
            a->AddState(kIdleState, engine::AnimationClip().SetLength(0.01f));
            a->AddState(kCurrentState, engine::AnimationClip::Pulse(0.12f, 0.9f));
        }
        _progressAnimators.push_back(a);
    }
}

void ProgressScale::EnsureParts(int count) {
    // Needs at least one plain segment besides the present, since the front entry serves as the
    // model for copies. A row that is long enough is left alone, as segments are never removed.
    if (_progressParts.size() < 2 || static_cast<int>(_progressParts.size()) >= count)
        return;
    // New segments copy the first one and go in before the present.
    engine::Image* model = _progressParts.front();
    engine::GameObject* parent = model->Object().Parent();
    while (static_cast<int>(_progressParts.size()) < count) {
        // The number leaves out the present: a row of 4 entries has 3 plain ones, so its first
        // copy is "part_3".
        engine::GameObject* o =
            parent->CreateChild("part_" + std::to_string(_progressParts.size() - 1));
        o->SetLayer(model->Object().Layer());
        const engine::RectTransform& from = model->Object().Transform();
        engine::RectTransform& to = o->Transform();
        to.anchorMin = from.anchorMin;
        to.anchorMax = from.anchorMax;
        to.pivot = from.pivot;
        to.sizeDelta = from.sizeDelta;
        to.localScale = from.localScale;
        auto* image = o->AddComponent<engine::Image>();
        image->sprite = model->sprite;
        image->cornerRadius = model->cornerRadius;
        image->raycastTarget = false;
        // The copy asks for the present's sibling index, to match the list order, where it also
        // goes in just before the present.
        o->SetSiblingIndex(_progressParts.back()->Object().SiblingIndex());
        _progressParts.insert(_progressParts.end() - 1, image);
        // The insertion moves the present up by one index, so the old list would pair its animator
        // with the new segment.
        _progressAnimators.clear();  // rebuilt in segment order below
    }
    BuildAnimatorsIfNeed();
}

void ProgressScale::Choose(int count) {
    // A cycle has at least one position, the present itself.
    count = std::max(count, 1);
    EnsureParts(count);
    BuildAnimatorsIfNeed();
    // Cleared before the check for an empty row, so Show and Complete then have no segments left
    // over to work on.
    chosen_.clear();
    chosenAnimators_.clear();
    if (_progressParts.empty())
        return;
    // The second limit keeps the present from being picked twice. With 5 parts and count 3 this is
    // 2, giving parts 0, 1 and 4; with a single part it is 0 and just the present is chosen.
    const int plain = std::min<int>(count - 1, static_cast<int>(_progressParts.size()) - 1);
    for (int i = 0; i < plain; ++i) {
        chosen_.push_back(_progressParts[i]);
        chosenAnimators_.push_back(_progressAnimators[i]);
    }
    chosen_.push_back(_progressParts.back());
    chosenAnimators_.push_back(_progressAnimators.back());
    LayOut();
}

void ProgressScale::LayOut() {
    // Plain segments share the row; the present keeps its own width at the end.
    if (chosen_.empty())
        return;
    engine::GameObject* row = chosen_.front()->Object().Parent();
    if (!row)
        return;
    const float width = row->Transform().Size().x;
    const float presentWidth = chosen_.back()->Object().Transform().sizeDelta.x;
    const int plain = static_cast<int>(chosen_.size()) - 1;
    // There is one gap per plain segment. A width of 500, a present of 100, a spacing of 10 and 2
    // plain segments leave 380, so each is 190 wide and the row starts at 0, 200 and 400, ending
    // at 500.
    const float free = width - presentWidth - spacing * static_cast<float>(plain);
    // The floor of 4 avoids zero or negative widths in a narrow row, and a row with just the
    // present skips the division.
    const float each = plain > 0 ? std::max(4.0f, free / static_cast<float>(plain)) : 0.0f;
    float x = 0;
    for (int i = 0; i <= plain; ++i) {
        engine::RectTransform& t = chosen_[i]->Object().Transform();
        const float w = i < plain ? each : presentWidth;
        // Anchors and pivot sit at the left edge, halfway up, so x is the left edge of the
        // segment.
        t.anchorMin = {0, 0.5f};
        t.anchorMax = {0, 0.5f};
        t.pivot = {0, 0.5f};
        t.anchoredPosition = {x, 0};
        t.sizeDelta.x = w;
        x += w + spacing;
    }
}

void ProgressScale::Show(int currentIndex) {
    // Hides the whole row first, so segments of a longer cycle shown earlier do not stay visible.
    for (engine::Image* part : _progressParts)
        part->Object().SetActive(false);
    for (std::size_t p = 0; p < chosen_.size(); ++p) {
        engine::Image* part = chosen_[p];
        part->Object().SetActive(true);
        const int pos = static_cast<int>(p);
        // The present keeps its own picture colours; only the plain segments are tinted.
        if (p + 1 < chosen_.size())
            part->color = pos < currentIndex   ? _colorComplete
                          : pos > currentIndex ? _colorNotComplete
                                               : _colorCurrent;
        Speed(chosenAnimators_[p], pos == currentIndex);
    }
}

void ProgressScale::Complete(int currentIndex) {
    // The position counts within this cycle's segments, so the last stage of a cycle completes
    // the present itself, whatever number of segments exists.
    for (std::size_t p = 0; p < chosen_.size(); ++p) {
        const bool here = static_cast<int>(p) == currentIndex;
        // Earlier segments already have their colour from Show and are left alone; the present
        // pulses without a tint.
        if (here && p + 1 < chosen_.size())
            chosen_[p]->color = _colorComplete;
        Speed(chosenAnimators_[p], here);
    }
}

void ProgressScale::SetCurrentPhaseUncompleted(int currentIndex, int total) {
    BuildAnimatorsIfNeed();
    SetCurrentPhaseFromLevelBefore(currentIndex, total);
}

void ProgressScale::SetCurrentPhaseFromLevelBefore(int currentIndex, int progressCnt) {
    Choose(progressCnt);
    Show(currentIndex);
}

void ProgressScale::SetCurrentPhaseComplete(int currentIndex, int progressCnt) {
    BuildAnimatorsIfNeed();
    // Normally the row from the "before" call still fits and is kept. Complete changes neither
    // visibility nor the other colours, so it builds on what Show has set.
    if (static_cast<int>(chosen_.size()) != std::max(progressCnt, 1))
        Choose(progressCnt);
    Complete(currentIndex);
}

void ProgressScale::SetGoalImage(const std::string& sprite) {
    // An empty name leaves the present's picture as it is.
    if (_goalImage && !sprite.empty() && StageRemoteValues::IsChangingPresentBoxToNextSkin())
        _goalImage->sprite = sprite;
}

}  // namespace qb
