/*
 * Gives UI tests a running engine with one canvas, and helpers to place boxes, send pointer input
 * and list what lies under a point. A pointer helper queues one input and steps one frame; during
 * that step the event system calls the handlers, and PointerRecorder components write what they
 * receive to the journal. Tests then compare the journal, or the names from HitNames(), with an
 * expected list.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiFactory.h"

namespace uitest {

constexpr float kStep = 1.0f / 60.0f;
using Journal = std::vector<std::string>;

// Records every pointer event it receives as "<object>:<event>".
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    explicit PointerRecorder(Journal& journal) : journal_(journal) {}
    void OnPointerDown(engine::PointerEventData&) override { Log("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Log("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Log("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { Log("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Log("exit"); }

private:
    void Log(const char* event) { journal_.push_back(Object().Name() + ":" + event); }
    Journal& journal_;
};

// One engine with one canvas; pointer helpers queue an input and step one frame.
class UiTest : public ::testing::Test {
protected:
    engine::GameObject* Root() { return &canvas->Object(); }

    // A plain image whose rectangle is `r` inside its parent (top-left anchored).
    engine::Image* Box(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        engine::Image* image = engine::UiFactory::CreateImage(parent, name);
        PlaceTopLeft(image->Object(), r);
        return image;
    }
    // With both anchors and the pivot at the top-left, the position is a plain offset from the
    // parent's corner and sizeDelta is the full size. For example, {100, 100, 200, 200} directly
    // under the root covers (100, 100) to (300, 300).
    static void PlaceTopLeft(engine::GameObject& o, engine::Rect r) {
        auto& t = o.Transform();
        t.SetAnchors({0, 0}, {0, 0});
        t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.w, r.h};
    }

    // One input per frame. A test that needs to look between queueing and handling has to call
    // QueuePointer() itself.
    void Pointer(engine::PointerPhase phase, engine::Vec2 at) {
        engine.Events().QueuePointer({phase, at, 0});
        engine.Step(kStep);
    }
    void Down(engine::Vec2 at) { Pointer(engine::PointerPhase::Down, at); }
    void Move(engine::Vec2 at) { Pointer(engine::PointerPhase::Move, at); }
    void Up(engine::Vec2 at) { Pointer(engine::PointerPhase::Up, at); }
    // Takes two frames, with no movement between them, so it can't turn into a drag.
    void Tap(engine::Vec2 at) {
        Down(at);
        Up(at);
    }
    // Names come in the order RaycastAll() returns them, front to back. No frame is stepped, so
    // the result shows the objects as they are now.
    std::vector<std::string> HitNames(engine::Vec2 at, unsigned mask = engine::Layers::Everything) {
        std::vector<std::string> names;
        for (const auto& hit : engine.Events().RaycastAll(at, mask))
            names.push_back(hit.object->Name());
        return names;
    }

    Journal journal;  // outlives the engine: teardown may still report
    engine::Engine engine;
    // Created from the engine in its initializer, so it must stay declared after it.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, "Canvas", 0);
};

}  // namespace uitest
