/*
 * Turns a storage status into a notice card on the given screen. KeyFor picks the text key, and an
 * empty key stops Build before it creates anything. Dismissal is kept in a record of the run, not
 * in the component, so a later Build on a fresh screen also returns null once the player has
 * pressed OK.
 */
#include "ui/SaveWarning.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "ui/CardParts.h"
#include "ui/SoundManager.h"

namespace qb {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kCardSize{960, 360};
// Below the present bar of the stage screen, over the top of the picture.
constexpr float kTopY = 266;
// The reason: right of the disc, above the pill, up to three lines.
constexpr Vec2 kTextTopLeft{178, 40};
constexpr Vec2 kTextSize{740, 190};

// Whether the player has dismissed the notice in this run.
struct SaveWarningRun {
    bool dismissed = false;
};

}  // namespace

std::string SaveWarning::KeyFor(const platform::StoreStatus& status) {
    switch (status.condition) {
        case platform::StoreCondition::ReadOnly:
            return "save_read_only";
        case platform::StoreCondition::DiskFull:
            return "save_disk_full";
        case platform::StoreCondition::InUse:
            return "save_in_use";
        case platform::StoreCondition::SetAside:
            return "save_set_aside";
        case platform::StoreCondition::Unavailable:
            return "save_unavailable";
        case platform::StoreCondition::Saving:
        case platform::StoreCondition::JournalSetAside:
            return {};
    }
    // Reached by a value that matches no case; it counts as nothing to tell.
    return {};
}

SaveWarning* SaveWarning::Build(engine::GameObject* screen, const platform::StoreStatus& status) {
    const std::string key = KeyFor(status);
    if (key.empty() || !screen || engine::RunContext::Current().Get<SaveWarningRun>().dismissed)
        return nullptr;
    engine::GameObject* root = screen->CreateChild(kObjectName);
    // The root spans the screen, so the panel's top-centre anchor is the screen's own.
    root->Transform().Stretch();
    auto* warning = root->AddComponent<SaveWarning>();
    warning->key_ = key;

    // The card: cream with the double edge, a yellow disc with the mark, the reason in ink.
    engine::GameObject* panel = root->CreateChild("noticePanel");
    // The place is the panel's centre, so half the height is added: 266 + 180 = 446 keeps the top
    // edge at 266.
    panel->Transform().Place({0.5f, 0.0f}, {0, kTopY + kCardSize.y / 2}, kCardSize);
    card::Shape(panel, "shadow", card::kInk.WithAlpha(0.18f), {0.5f, 0.5f}, {0, 10}, kCardSize, 48);
    engine::Image* face =
        card::Shape(panel, "face", card::kCard, {0.5f, 0.5f}, {0, 0}, kCardSize, 48);
    face->raycastTarget = true;  // a tap on the card itself does not reach the picture under it
    // The edge lies 12 units inside the face on each side and the inset 6 further in, which leaves
    // a 6-unit line. The order matters: each shape covers the middle of the one before.
    card::Shape(panel, "edge", card::kCardEdge, {0.5f, 0.5f}, {0, 0}, kCardSize - Vec2{24, 24}, 38);
    card::Shape(panel, "inset", card::kCard, {0.5f, 0.5f}, {0, 0}, kCardSize - Vec2{36, 36}, 32);
    // A radius of 48, half the side, makes the square a disc. It ends at x = 152, 26 short of the
    // text.
    engine::Image* disc =
        card::Shape(panel, "warnIcon", card::kSun, {0.0f, 0.0f}, {104, 104}, {96, 96}, 48);
    engine::Text* mark =
        engine::UiFactory::CreateText(&disc->Object(), "mark", "!", 64, card::kInk);
    mark->bold = true;
    mark->Object().Transform().Stretch();
    engine::Text* words = card::KeyedLabel(panel, "saveWarningText", key, 44, card::kInk);
    words->wrap = true;
    words->minSize = 28;
    words->alignH = engine::TextAlignH::Left;
    // The corner plus half the size gives the centre, {548, 135}, so the text ends at y = 230. The
    // pill below, centred 78 above the card's bottom, starts at 232.
    words->Object().Transform().Place({0.0f, 0.0f}, kTextTopLeft + kTextSize * 0.5f, kTextSize);

    engine::Button* ok = card::Pill(panel, "saveWarningOk", {0.5f, 1.0f}, {0, -78}, {300, 100},
                                    card::kGreen, card::kGreenLip);
    card::KeyedLabel(ok->Object().Find("face"), "Label", "ok", 46, Color::White())
        ->Object()
        .Transform()
        .Stretch(24, 0, 24, 0);
    ok->onClick.AddListener([warning] {
        // The sound is optional: without a manager the notice still closes.
        if (SoundManager* sound = SoundManager::Instance())
            sound->Play("se1");
        warning->Dismiss();
    });
    warning->_noticePanel = panel;
    warning->_okButton = ok;
    engine::Log::Info("save notice: shown (" + key + ")");
    return warning;
}

void SaveWarning::Dismiss() {
    engine::RunContext::Current().Get<SaveWarningRun>().dismissed = true;
    // Hidden, not destroyed, because this runs inside the click of a button under this very
    // object.
    Object().SetActive(false);
}

}  // namespace qb
