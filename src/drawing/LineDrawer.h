#pragma once

#include <functional>
#include <vector>

#include "core/SingletonComponent.h"
#include "drawing/DrawResult.h"
#include "drawing/Vec3.h"
#include "engine/Vec2.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleBurst;
class RectTransform;
}  // namespace engine

namespace qb {

class StrokeEcho;

// Captures one stroke at a time on the drawing surface (the object it sits on, which must be a
// raycast target on the Drawable layer). It draws the stroke while the finger moves, measures
// it (samples, events over the answer area, length, bounding box) and, one frame after the
// finger lifts, publishes one DrawResult.
//
// The answer-area rectangles are children of the surface: the topmost hit is then the area,
// and the press, drag and release still reach this component through its ancestor chain.
class LineDrawer : public SingletonComponent<LineDrawer>,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
public:
    static constexpr float kVibrationInterval = 0.1f;

    // Authored parts (all optional).
    engine::LineRenderer* _lineRenderer = nullptr;
    engine::ParticleBurst* _dustEff = nullptr;
    engine::GameObject* _drawPencil = nullptr;
    // Keeps the lifted stroke on show until it is judged (see StrokeEcho).
    StrokeEcho* _echo = nullptr;
    // One haptic pulse; the app wires it to the device's haptics.
    std::function<void()> hapticImpact;

    static LineDrawer* Singleton() { return Instance(); }

    engine::Observable<DrawResult> OnDrawEnd() const { return _drawEndSubject.AsObservable(); }
    // Touch streams kept for listeners; nothing is pushed into them.
    engine::Observable<Vec3> OnTouchStart() const { return _pointerDownSubject.AsObservable(); }
    engine::Observable<Vec3> OnTouchMove() const { return _dragSubject.AsObservable(); }
    engine::Observable<Vec3> OnTouchEnd() const { return _pointerUpSubject.AsObservable(); }

    void SetPencilPositionIfNeed(float x, float y, float z);
    void SetActivePencilIfNeed(bool isActive);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // The stroke in progress (for tools and tests).
    const std::vector<Vec3>& Positions() const { return positions; }
    int CorrectCountSoFar() const { return correctCount; }
    float DistanceSoFar() const { return distance; }
    bool IsIn() const { return isIn; }
    int VibrationCount() const { return vibrationCount_; }

protected:
    void SingletonAwake() override;
    void Start() override;
    void Update() override;

private:
    bool IsOverAnswerArea(engine::Vec2 screenPoint) const;
    void AddLinePoint(engine::Vec2 screenPoint);
    void PlaceDust(engine::Vec2 screenPoint, int particles);
    void VibrateIfAllowed();
    DrawResult CurrentResult() const;

    engine::Subject<Vec3> _pointerDownSubject;
    engine::Subject<Vec3> _dragSubject;
    engine::Subject<Vec3> _pointerUpSubject;
    engine::Subject<DrawResult> _drawEndSubject;

    std::vector<Vec3> positions;
    int correctCount = 0;
    float distance = 0.0f;
    engine::Vec2 leftBottom;
    engine::Vec2 rightTop;
    bool isIn = false;
    float _selfZ = 0.0f;
    float _vbInterval = 0.0f;
    bool dustOn_ = false;
    int dragSamples_ = 0;
    int vibrationCount_ = 0;
};

}  // namespace qb
