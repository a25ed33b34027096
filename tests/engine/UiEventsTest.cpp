/*
 * Feeds pointer input to the engine's event system and checks which handlers run and in what
 * order. Recording components append the events they get to the fixture's journal as text, and
 * most tests compare that list with an expected one. Input mostly goes through the fixture's Down,
 * Move, Up and Tap, which step the engine, so the handlers have run by the time a helper returns.
 * Hover events land in the same journal, so tests about presses read it through Presses().
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Log.h"
#include "engine/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using engine::PointerEventData;
using engine::Vec2;

namespace uitest {
namespace {

// Handles only clicks: it becomes the press object when nothing below handles the down.
class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit ClickOnly(Journal& j) : journal_(j) {}
    void OnPointerClick(PointerEventData&) override {
        journal_.push_back(Object().Name() + ":click");
    }

private:
    Journal& journal_;
};

// Writes drag events together with the pointer's x, so a test can tell the position an event was
// delivered with as well as its order.
class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    explicit DragRecorder(Journal& j) : journal_(j) {}
    void OnBeginDrag(PointerEventData& d) override { Log("begin", d); }
    void OnDrag(PointerEventData& d) override { Log("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Log("end", d); }

private:
    void Log(const char* what, const PointerEventData& d) {
        journal_.push_back(Object().Name() + ":" + what + "@" + std::to_string(int(d.position.x)));
    }
    Journal& journal_;
};

class Thrower : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler broke"); }
};

class Events : public UiTest {
protected:
    // Pointer events only, without enter / exit.
    Journal Presses() const {
        // Filters into a copy and leaves the journal as it is. The match is on a substring of the
        // whole entry, so an object name containing ":enter" or ":exit" would lose its other
        // entries too.
        Journal out;
        for (const auto& e : journal)
            if (e.find(":enter") == std::string::npos && e.find(":exit") == std::string::npos)
                out.push_back(e);
        return out;
    }
};

TEST_F(Events, ClickGoesToTheNearestClickHandlerAboveTheHit) {
    auto* panel = Box(Root(), "panel", {0, 0, 400, 400});
    panel->Object().AddComponent<ClickOnly>(journal);
    auto* icon = Box(&panel->Object(), "icon", {100, 100, 100, 100});
    // iconDot covers (100, 100) to (150, 150) on screen, so the tap lands on it. Neither it nor
    // icon has a handler, and the click climbs to panel.
    Box(&icon->Object(), "iconDot", {0, 0, 50, 50});
    Tap({120, 120});  // lands on iconDot, two levels below the handler
    EXPECT_EQ(journal, (Journal{"panel:click"}));
    EXPECT_EQ(engine.Events().PressedObject(), nullptr);
}

TEST_F(Events, PressHoldsTheObjectThatGotTheDownUntilTheUp) {
    auto* a = Box(Root(), "a", {0, 0, 200, 200});
    a->Object().AddComponent<PointerRecorder>(journal);
    auto* b = Box(Root(), "b", {300, 0, 200, 200});
    b->Object().AddComponent<PointerRecorder>(journal);

    Down({100, 100});
    EXPECT_EQ(engine.Events().PressedObject(), &a->Object());
    // Leaving a doesn't end the press, and b gets no down or up from it, because the press stays
    // with a.
    Move({400, 100});
    Up({400, 100});  // released over b: a gets its up, nobody clicks
    EXPECT_EQ(Presses(), (Journal{"a:down", "a:up"}));
    EXPECT_EQ(engine.Events().PressedObject(), nullptr);

    journal.clear();
    Tap({400, 100});
    EXPECT_EQ(Presses(), (Journal{"b:down", "b:up", "b:click"}));
}

TEST_F(Events, DownHandlerBelowAClickHandlerKeepsTheClickFromIt) {
    auto* card = Box(Root(), "card", {0, 0, 400, 400});
    card->Object().AddComponent<ClickOnly>(journal);
    auto* grip = Box(&card->Object(), "grip", {0, 0, 100, 100});
    grip->Object().AddComponent<PointerRecorder>(journal);
    Tap({50, 50});  // grip has its own click, so grip clicks and card does not
    EXPECT_EQ(Presses(), (Journal{"grip:down", "grip:up", "grip:click"}));
}

// The begin is sent on the move that crosses the threshold, and the button gets its up at that
// moment, before the first drag event, not at the release. A move of 11 takes the pointer from 100
// to 111, past the threshold of 10, so the parent list takes over and no click follows.
TEST_F(Events, MovingPastTheDragThresholdStartsADragAndCancelsTheClick) {
    struct Case {
        float move;
        Journal expected;
    };
    const Case cases[] = {
        {9, {"btn:down", "btn:up", "btn:click"}},
        {10, {"btn:down", "btn:up", "btn:click"}},  // "more than" the threshold
        {11, {"btn:down", "list:begin@111", "btn:up", "list:drag@111", "list:end@111"}},
    };
    auto* list = Box(Root(), "list", {0, 0, 600, 600});
    list->Object().AddComponent<DragRecorder>(journal);
    auto* btn = Box(&list->Object(), "btn", {50, 50, 300, 300});
    btn->Object().AddComponent<PointerRecorder>(journal);
    // The objects are kept across the cases and only the journal is cleared, so a press or drag
    // that lingered would show up in the next case.
    for (const Case& c : cases) {
        journal.clear();
        Down({100, 100});
        Move({100 + c.move, 100});
        // The up is at the position of the move, so it adds an end but no second drag event.
        Up({100 + c.move, 100});
        EXPECT_EQ(Presses(), c.expected) << "moved " << c.move;
    }
    engine.Events().SetDragThreshold(50);
    journal.clear();
    Down({100, 100});
    Move({140, 100});
    EXPECT_FALSE(engine.Events().IsDragging());
    Up({140, 100});
    EXPECT_EQ(Presses(), (Journal{"btn:down", "btn:up", "btn:click"}));
}

TEST_F(Events, DragFollowsEveryMoveAndEndsOnTheUpOverAnything) {
    auto* handle = Box(Root(), "handle", {0, 0, 100, 100});
    handle->Object().AddComponent<DragRecorder>(journal);
    Down({50, 50});
    Move({70, 50});
    Move({70, 50});  // no movement, no drag event
    Move({300, 50});
    EXPECT_TRUE(engine.Events().IsDragging());
    EXPECT_EQ(engine.Events().DraggedObject(), &handle->Object());
    // The up takes the pointer from 300 to 500, so it brings one last drag event before the end,
    // although 500 is far outside the handle.
    Up({500, 50});
    EXPECT_EQ(journal, (Journal{"handle:begin@70", "handle:drag@70", "handle:drag@300",
                                "handle:drag@500", "handle:end@500"}));
    EXPECT_FALSE(engine.Events().IsDragging());
}

TEST_F(Events, EnterAndExitFollowThePointerAcrossTwoButtons) {
    auto* row = Box(Root(), "row", {0, 0, 600, 200});
    row->Object().AddComponent<PointerRecorder>(journal);
    auto* a = Box(&row->Object(), "a", {0, 0, 200, 200});
    a->Object().AddComponent<PointerRecorder>(journal);
    auto* b = Box(&row->Object(), "b", {300, 0, 200, 200});
    b->Object().AddComponent<PointerRecorder>(journal);

    Move({100, 100});
    // The list runs from the innermost object up to the root. Root is in it as an ancestor, though
    // it has no recorder.
    EXPECT_EQ(engine.Events().Hovered(),
              (std::vector<engine::GameObject*>{&a->Object(), &row->Object(), Root()}));
    Move({150, 100});  // still on a: nothing new
    Move({250, 100});  // the gap: only the row
    Move({400, 100});
    Move({400, 1000});  // off everything
    // row gets no exit while the pointer goes from a over the gap to b, since it is the object hit
    // or an ancestor of it all the way. On leaving everything, the exits run from the inside out.
    EXPECT_EQ(journal,
              (Journal{"a:enter", "row:enter", "a:exit", "b:enter", "b:exit", "row:exit"}));
    EXPECT_TRUE(engine.Events().Hovered().empty());
}

// Runs once with the pressed object destroyed and once with it only deactivated. In both passes b
// takes its place before the up, and gets neither up nor click because it never got the down.
TEST_F(Events, AnObjectGoneDuringThePressGetsNoUp) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        journal.clear();
        auto* a = Box(Root(), "a", {0, 0, 200, 200});
        a->Object().AddComponent<PointerRecorder>(journal);
        Down({100, 100});
        if (destroy)
            engine.Destroy(&a->Object());
        else
            a->Object().SetActive(false);
        engine.Step(kStep);  // the object is freed here when destroyed
        // A new object on the same spot (possibly at the same address) is not the pressed one.
        auto* b = Box(Root(), "b", {0, 0, 200, 200});
        b->Object().AddComponent<PointerRecorder>(journal);
        if (destroy) {
            EXPECT_EQ(engine.Events().PressedObject(), nullptr);
        }
        Up({100, 100});
        EXPECT_EQ(Presses(), (Journal{"a:down"}));
        engine.Destroy(&b->Object());
        // The deactivated a still exists and has to go as well, or it would stay on the canvas. In
        // the other pass it is already freed.
        if (!destroy)
            engine.Destroy(&a->Object());
        engine.Step(kStep);
    }
}

TEST_F(Events, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    auto* a = Box(Root(), "a", {0, 0, 200, 200});
    a->Object().AddComponent<Thrower>();
    a->Object().AddComponent<PointerRecorder>(journal);
    // The count is read through the class and not through this engine, so the test checks that it
    // grew, not its absolute value.
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    Tap({100, 100});
    EXPECT_EQ(Presses(), (Journal{"a:down", "a:up", "a:click"}));
    EXPECT_GT(engine::Log::ErrorCount(), errorsBefore);
    bool logged = false;
    for (const auto& line : engine::Log::Recent())
        logged = logged || line.text.find("handler broke") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Events, ButtonsClickOnlyWhenInteractable) {
    enum class Block { None, Field, Group, DisabledComponent };
    struct Case {
        Block block;
        // Clicks expected from one attempt. A case makes two attempts, a tap and a direct Click(),
        // hence the doubling in the check.
        int clicks;
    };
    for (const Case c : {Case{Block::None, 1}, Case{Block::Field, 0}, Case{Block::Group, 0},
                         Case{Block::DisabledComponent, 0}}) {
        auto* panel = Box(Root(), "panel", {0, 0, 400, 400});
        auto* button = engine::UiFactory::CreateButton(&panel->Object(), "btn", "Go");
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        if (c.block == Block::Field)
            button->interactable = false;
        // The group sits on the parent, so the button is blocked through an ancestor while its own
        // field is left alone.
        if (c.block == Block::Group)
            panel->Object().AddComponent<engine::CanvasGroup>()->interactable = false;
        if (c.block == Block::DisabledComponent)
            button->SetEnabled(false);
        Tap({200, 200});
        button->Click();  // the programmatic click obeys the same rule
        EXPECT_EQ(clicks, 2 * c.clicks) << "case " << static_cast<int>(c.block);
        // A disabled component doesn't click but still reports itself as interactable: the result
        // depends on the field and the group, not on the enabled state.
        EXPECT_EQ(button->IsInteractable(),
                  c.block == Block::None || c.block == Block::DisabledComponent);
        // The listener captures this pass's clicks by reference, so the button is freed before
        // that variable goes out of scope.
        engine.Destroy(&panel->Object());
        engine.Step(kStep);
    }
}

TEST_F(Events, ButtonTintsItsGraphicOnlyWhilePressed) {
    auto* button = engine::UiFactory::CreateButton(Root(), "btn", "Go");
    auto* image = button->targetGraphic;
    ASSERT_NE(image, nullptr);
    // Taken before the press: the pressed tint multiplies this colour, and the release must bring
    // back exactly this value.
    const engine::Color base = image->DrawColor();
    Down({540, 960});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->DrawColor().r, base.r * button->pressedColor.r);
    Up({540, 960});
    EXPECT_EQ(image->DrawColor(), base);
    button->interactable = false;
    engine.Step(kStep);
    EXPECT_EQ(image->DrawColor().a, button->disabledColor.a);
}

TEST_F(Events, ListenersCanBeRemovedOneByOneOrAllAtOnce) {
    auto* button = engine::UiFactory::CreateButton(Root(), "btn", "Go");
    Journal calls;
    auto first = button->onClick.AddListener([&] { calls.push_back("first"); });
    button->onClick.AddListener([&] { calls.push_back("second"); });
    button->Click();
    button->onClick.RemoveListener(first);
    button->Click();
    button->onClick.RemoveAllListeners();
    button->Click();
    EXPECT_EQ(calls, (Journal{"first", "second", "second"}));
}

TEST_F(Events, InputQueuedDuringAFrameWaitsForTheEventsPhase) {
    auto* a = Box(Root(), "a", {0, 0, 200, 200});
    a->Object().AddComponent<PointerRecorder>(journal);
    // Queued directly and not through Down(), which would step the frame and leave no moment to
    // see the journal still empty.
    engine.Events().QueuePointer({engine::PointerPhase::Down, {100, 100}, 0});
    EXPECT_TRUE(journal.empty());
    engine.Step(kStep);
    EXPECT_EQ(Presses(), (Journal{"a:down"}));
    // A new press while one is held releases the old one first, without a click.
    Down({100, 100});
    EXPECT_EQ(Presses(), (Journal{"a:down", "a:up", "a:down"}));
}

}  // namespace
}  // namespace uitest
