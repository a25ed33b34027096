#include "ui/TabViewer.h"

#include "core/ED.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "ui/SafeArea.h"
#include "ui/ToggleGroupUI.h"

namespace qb {

float TabViewer::EnclosingWidth() const {
    if (const SafeArea* area = Object().GetComponentInParent<SafeArea>())
        return area->Transform().Size().x;
    ED::LogError("TabViewer: no safe area encloses the tabs; pages take the viewer's width",
                 &Object());
    return Transform().Size().x;
}

void TabViewer::Start() {
    if (!_toggleGroup || !_tabComponentGroup) {
        ED::LogError("TabViewer: the tab group or the page strip is missing", &Object());
        return;
    }
    _width = EnclosingWidth();
    _toggleGroup->SetWidth(_width);
    _startX = isPosZero ? 0.0f : _tabComponentGroup->Transform().anchoredPosition.x;
    group_ = engine::ObjectHandle(&_toggleGroup->Object());
    moveListener_ = _toggleGroup->OnMove.Connect([this](int idx) { Move(idx); });
    _toggleGroup->Init();
}

void TabViewer::OnDestroy() {
    slide_.Kill();
    // The group may be a sibling that outlives the viewer; it must not call back into it.
    engine::GameObject* group = group_.Get();
    if (!group || !moveListener_)
        return;
    for (ToggleGroupUI* live : group->GetComponents<ToggleGroupUI>())
        if (live == _toggleGroup)
            live->OnMove.Disconnect(moveListener_);
}

void TabViewer::Move(int idx) {
    _toggleGroup->SetActiveTab(idx, true);
    const float x = _startX - _width * static_cast<float>(idx);
    if (!hasTransaction) {
        hasTransaction = true;
        Jump(idx, x);
    } else {
        Slide(idx, x);
    }
    shownIndex_ = idx;
}

void TabViewer::HideAllBut(int idx) {
    for (std::size_t i = 0; i < _toggleGroup->_contents.size(); ++i)
        if (static_cast<int>(i) != idx)
            _toggleGroup->SetActiveTab(static_cast<int>(i), false);
}

void TabViewer::Jump(int idx, float x) {
    _tabComponentGroup->Transform().anchoredPosition.x = x;
    _pos = _tabComponentGroup->Transform().anchoredPosition;
    // Before the first move every authored page counts as the one left behind.
    HideAllBut(idx);
}

void TabViewer::Slide(int idx, float x) {
    // A slide cut short by a new tap leaves its page behind at once (unless it comes back).
    if (slide_.IsPlaying()) {
        slide_.Kill();
        if (pendingHide_ != idx)
            _toggleGroup->SetActiveTab(pendingHide_, false);
    }
    pendingHide_ = shownIndex_ == idx ? -1 : shownIndex_;
    slide_ = engine::Tweens::DoAnchorPosX(_tabComponentGroup, x, kSlideSeconds)
                 .SetEase(engine::Ease::OutCirc)
                 .OnUpdate([this] { _pos = _tabComponentGroup->Transform().anchoredPosition; })
                 .OnComplete([this] {
                     // The group may have gone with its screen while the strip slid.
                     if (group_.Get())
                         _toggleGroup->SetActiveTab(pendingHide_, false);
                     pendingHide_ = -1;
                 });
}

}  // namespace qb
