#include "drawing/LineDrawer.h"

#include <algorithm>

#include "drawing/LayerMaskNo.h"
#include "drawing/StageRemoteValues.h"
#include "drawing/StrokeEcho.h"
#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenPlacement.h"

namespace qb {

void LineDrawer::SingletonAwake() {}

void LineDrawer::Start() {
    // The canvas is flat: the drawer's own depth is 0, kept so samples carry one.
    _selfZ = 0.0f;
    SetActivePencilIfNeed(false);
}

void LineDrawer::Update() {
    _vbInterval -= engine::Engine::Current().Time().deltaTime;
}

bool LineDrawer::IsOverAnswerArea(engine::Vec2 screenPoint) const {
    // Masking the cast to the answer-area layer gives the same answer as scanning every hit for
    // that layer, with far fewer hits to collect.
    return !engine::Engine::Current()
                .Events()
                .RaycastAll(screenPoint, LayerMaskNo::CORRECT_AREA)
                .empty();
}

void LineDrawer::AddLinePoint(engine::Vec2 screenPoint) {
    if (_lineRenderer)
        _lineRenderer->AddPoint(
            engine::ScreenPlacement::ToLocal(_lineRenderer->Object(), screenPoint));
}

void LineDrawer::PlaceDust(engine::Vec2 screenPoint, int particles) {
    if (_dustEff && dustOn_ && particles > 0 && _dustEff->IsActiveAndEnabled())
        _dustEff->Emit(particles, screenPoint);
}

void LineDrawer::SetPencilPositionIfNeed(float x, float y, float /*z*/) {
    if (!_drawPencil)
        return;
    engine::ScreenPlacement::MoveTo(*_drawPencil, {x, y});
}

void LineDrawer::SetActivePencilIfNeed(bool isActive) {
    if (_drawPencil)
        _drawPencil->SetActive(isActive);
}

void LineDrawer::OnPointerDown(engine::PointerEventData& data) {
    positions.clear();
    correctCount = 0;
    distance = 0.0f;
    dragSamples_ = 0;
    const engine::Vec2 p = data.position;
    leftBottom = rightTop = p;
    if (IsOverAnswerArea(p))
        ++correctCount;
    positions.push_back({p.x, p.y, _selfZ});
    if (_lineRenderer) {
        _lineRenderer->Clear();
        AddLinePoint(p);
    }
    SetPencilPositionIfNeed(p.x, p.y, 0);
    SetActivePencilIfNeed(true);
    dustOn_ = true;
    PlaceDust(p, 6);
}

void LineDrawer::OnBeginDrag(engine::PointerEventData&) {
    // The drag samples arrive through OnDrag, the first one together with the beginning.
}

void LineDrawer::OnDrag(engine::PointerEventData& data) {
    if (!isIn || positions.empty())
        return;
    const engine::Vec2 p = data.position;
    leftBottom = {std::min(leftBottom.x, p.x), std::min(leftBottom.y, p.y)};
    rightTop = {std::max(rightTop.x, p.x), std::max(rightTop.y, p.y)};
    const Vec3 sample{p.x, p.y, _selfZ};
    distance += Vec3::Distance(sample, positions.back());
    if (IsOverAnswerArea(p))
        ++correctCount;
    positions.push_back(sample);
    AddLinePoint(p);
    SetPencilPositionIfNeed(p.x, p.y, 0);
    // A light trail: a grain of dust every other sample keeps the puff alive without flooding.
    PlaceDust(p, (++dragSamples_ % 2) == 0 ? 1 : 0);
    VibrateIfAllowed();
}

void LineDrawer::VibrateIfAllowed() {
    if (_vbInterval > 0 || !StageRemoteValues::VibrationWithDraw())
        return;
    _vbInterval = kVibrationInterval;
    ++vibrationCount_;
    if (hapticImpact)
        hapticImpact();
}

void LineDrawer::OnPointerUp(engine::PointerEventData& data) {
    SetActivePencilIfNeed(false);
    dustOn_ = false;
    const engine::Vec2 p = data.position;
    if (IsOverAnswerArea(p))
        ++correctCount;
    if (isIn)
        positions.push_back({p.x, p.y, 0.0f});
    if (_lineRenderer) {
        if (_echo)
            _echo->Hold(*_lineRenderer);
        _lineRenderer->Clear();
    }
    // Measured now and published a frame later: a press in that frame starts a new stroke and
    // must not change the result of the one that just ended.
    const DrawResult result = CurrentResult();
    engine::Engine::Current().Routines().NextFrame(
        [this, result] { _drawEndSubject.OnNext(result); }, &Object());
}

DrawResult LineDrawer::CurrentResult() const {
    DrawResult r;
    r.TotalCount = static_cast<int>(positions.size());
    r.CorrectCount = correctCount;
    r.Distance = distance;
    r.RectWidth = rightTop.x - leftBottom.x;
    r.RectHeight = rightTop.y - leftBottom.y;
    return r;
}

void LineDrawer::OnPointerEnter(engine::PointerEventData&) {
    isIn = true;
}

void LineDrawer::OnPointerExit(engine::PointerEventData&) {
    isIn = false;
    SetActivePencilIfNeed(false);
    dustOn_ = false;
}

}  // namespace qb
