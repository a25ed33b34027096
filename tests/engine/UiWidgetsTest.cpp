#include <gtest/gtest.h>

#include "engine/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::Vec2;

namespace uitest {
namespace {

class Widgets : public UiTest {
protected:
    engine::Toggle* MakeToggle(engine::GameObject* parent, const std::string& name, float x) {
        auto* image = Box(parent, name, {x, 0, 100, 100});
        auto* toggle = image->Object().AddComponent<engine::Toggle>();
        toggle->graphic = &Box(&image->Object(), "check", {25, 25, 50, 50})->Object();
        toggle->onValueChanged.AddListener(
            [this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
        return toggle;
    }
};

TEST_F(Widgets, ToggleGroupKeepsExactlyOneOn) {
    auto* group = Root()->AddComponent<engine::ToggleGroup>();
    engine::Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        t[i] = MakeToggle(Root(), "t" + std::to_string(i), 200.0f * i);
        t[i]->SetGroup(group);
    }
    engine.Step(kStep);  // the group's start turns the first one on
    EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{t[0]}));
    Tap({250, 50});
    EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{t[1]}));
    EXPECT_TRUE(t[1]->graphic->ActiveSelf());
    EXPECT_FALSE(t[0]->graphic->ActiveSelf());
    Tap({250, 50});  // the last one on cannot be switched off by a click
    EXPECT_TRUE(t[1]->isOn);
    t[2]->SetIsOn(true, /*notify=*/false);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<engine::Toggle*>{t[2]}));
    // The others turn off before the new one reports; a silent change stays silent throughout.
    EXPECT_EQ(journal, (Journal{"t0:on", "t0:off", "t1:on"}));

    group->allowSwitchOff = true;
    Tap({450, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
    // A toggle that leaves the group is free again.
    t[0]->SetGroup(nullptr);
    t[0]->SetIsOn(true);
    t[1]->SetIsOn(true);
    EXPECT_TRUE(t[0]->isOn);
}

TEST_F(Widgets, DestroyingTheGroupLeavesItsTogglesWorking) {
    auto* holder = Box(Root(), "holder", {0, 0, 10, 10});
    auto* group = holder->Object().AddComponent<engine::ToggleGroup>();
    auto* a = MakeToggle(Root(), "a", 0);
    a->SetGroup(group);
    engine.Destroy(&holder->Object());
    engine.Step(kStep);
    EXPECT_EQ(a->Group(), nullptr);
    Tap({50, 50});
    Tap({50, 50});
    EXPECT_FALSE(a->isOn);
}

class Scroll : public UiTest {
protected:
    // A 400 x 400 viewport at (100, 100) over a column of `rows` 100-high buttons.
    void Build(int rows) {
        scroll = engine::UiFactory::CreateScrollView(Root(), "scroll", {400, 400});
        PlaceTopLeft(scroll->Object(), {100, 100, 400, 400});
        auto* column = scroll->content->AddComponent<engine::VerticalLayoutGroup>();
        column->childControlWidth = true;
        column->childForceExpandWidth = true;
        scroll->content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::Fit::PreferredSize;
        for (int i = 0; i < rows; ++i) {
            auto* b = engine::UiFactory::CreateButton(scroll->content, "row" + std::to_string(i),
                                                      "Row", {400, 100});
            b->onClick.AddListener([this, i] { journal.push_back("click" + std::to_string(i)); });
        }
        engine.Step(kStep);
    }
    float ContentTop() const { return scroll->content->Transform().ScreenRect().y; }
    void Drag(Vec2 from, Vec2 to, int steps) {
        Down(from);
        for (int s = 1; s <= steps; ++s)
            Move(Vec2::Lerp(from, to, static_cast<float>(s) / steps));
        Up(to);
    }
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(Scroll, DraggingScrollsTheContentAndTheButtonUnderTheFingerDoesNotClick) {
    Build(10);  // 1000 high content in a 400 high view: 600 to scroll
    EXPECT_EQ(ContentTop(), 100);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->inertia = false;
    Drag({300, 450}, {300, 250}, 4);
    EXPECT_EQ(ContentTop(), -100);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(scroll->content->Child(3)->GetComponent<engine::Button>()->IsPressed());
    // A tap clicks the row now under the finger: y 250 is 350 into the content, row 3.
    Tap({300, 250});
    EXPECT_EQ(journal, (Journal{"click3"}));
}

TEST_F(Scroll, MovementIsClampedToTheContentBounds) {
    Build(10);
    scroll->inertia = false;
    Drag({300, 200}, {300, 450}, 3);  // pulling down at the top goes nowhere
    EXPECT_EQ(ContentTop(), 100);
    Drag({300, 490}, {300, 110}, 3);
    Drag({300, 490}, {300, 110}, 3);  // 760 up, but only 600 exist
    EXPECT_EQ(ContentTop(), -500);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(ContentTop(), -200);
    scroll->horizontal = true;  // content as wide as the view: nothing to scroll sideways
    Drag({300, 300}, {100, 300}, 3);
    EXPECT_EQ(scroll->content->Transform().ScreenRect().x, 100);
}

TEST_F(Scroll, ShortContentStaysPinnedWhereItsPivotHoldsIt) {
    Build(2);
    Drag({300, 150}, {300, 350}, 2);
    Drag({300, 350}, {300, 120}, 2);
    EXPECT_EQ(ContentTop(), 100);
}

TEST_F(Scroll, ReleasedFlingGlidesDeceleratesAndReportsChanges) {
    Build(30);
    std::vector<Vec2> reported;
    scroll->onValueChanged.AddListener([&](Vec2 v) { reported.push_back(v); });
    Drag({300, 450}, {300, 350}, 4);  // 25 px per frame
    const float atRelease = ContentTop();
    EXPECT_LT(scroll->velocity.y, 0);
    for (int i = 0; i < 30; ++i)
        engine.Step(kStep);
    const float afterGlide = ContentTop();
    EXPECT_LT(afterGlide, atRelease - 50);
    for (int i = 0; i < 600; ++i)
        engine.Step(kStep);
    EXPECT_EQ(scroll->velocity, (Vec2{0, 0}));
    const float rest = ContentTop();
    engine.Step(kStep);
    EXPECT_EQ(ContentTop(), rest);
    ASSERT_FALSE(reported.empty());
    EXPECT_LT(reported.back().y, 1);
    // Touching the list stops it at once.
    Drag({300, 450}, {300, 250}, 2);
    Down({300, 300});
    EXPECT_EQ(scroll->velocity, (Vec2{0, 0}));
}

}  // namespace
}  // namespace uitest
