/*
 * Builds the merge mode's entry for the drawing screen: a popup under the panels, then a round
 * button in its slot, both holding a handle to the same merge game. The two main components each
 * go on an inactive holder, so their fields are in place before they can wake. The button's holder
 * is switched on again at the end of its build, while the popup's holder is left off. The popup is
 * registered with the popup manager when there is one, and only the button is handed back to the
 * caller.
 */
#include "app/screens/MergeEntry.h"

#include <string>

#include "core/PopUpManager.h"
#include "drawing/StageManager.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizedLabel.h"
#include "merge/MergeButton.h"
#include "merge/MergeGame.h"
#include "merge/PopUpMergeGame.h"
#include "ui/CardParts.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace card = qb::card;

// `at` is the picture's centre, measured from the middle of the parent's top edge with y running
// down. The sprite keeps its proportions inside `size` and takes no taps.
engine::Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite,
                       Vec2 at, Vec2 size) {
    engine::Image* image =
        engine::UiFactory::CreateImage(parent, name, Color::White(), sprite, size);
    image->Object().Transform().Place({0.5f, 0.0f}, at, size);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// Two nested objects share the work: the outer holder carries `MergeButton`, the inner `button`
// carries the art. Hiding the inner one leaves the component running. The art is sized from the
// slot once, here, so the slot must have its size by now; a radius of half the width makes a
// square slot's button round.
qb::MergeButton* BuildButton(GameObject* slot, qb::MergeGame* game) {
    const Vec2 size = slot->Transform().Size();
    GameObject* holder = slot->CreateChild("MergeButton");
    holder->Transform().Stretch();
    GameObject* object = holder->CreateChild("button");
    object->Transform().Stretch();
    card::Shape(object, "rim", card::kInk.WithAlpha(0.12f), {0.5f, 0.5f}, {0, 5}, size, size.x / 2);
    engine::Image* face =
        card::Shape(object, "face", Color::White(), {0.5f, 0.5f}, {0, 0}, size, size.x / 2);
    // The face is the graphic set to take presses; the icon over it is set to let them through.
    face->raycastTarget = true;
    engine::Image* icon = engine::UiFactory::CreateImage(&face->Object(), "icon", Color::White(),
                                                         "sprites/merge/Castle/0", size * 0.74f);
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // A gentle beckon, so the new mode is noticed.
    auto* anim = object->AddComponent<engine::Animator>();
    anim->AddState("Beckon", engine::AnimationClip::Pulse(0.05f, 1.2f));
    anim->SetDefaultState("Beckon");

    engine::Image* badge =
        card::Shape(object, "batchObj", card::kPink, {1, 0}, {-10, 10}, {40, 40}, 20);
    engine::Text* mark = card::Label(&badge->Object(), "mark", 30, Color::White());
    mark->text = std::string(1, '!');  // (a literal trips a false -Wrestrict in GCC 12)
    mark->Object().Transform().Stretch();
    badge->Object().SetActive(false);

    holder->SetActive(false);  // its start reads the fields set below
    auto* mode = holder->AddComponent<qb::MergeButton>();
    mode->_button = button;
    mode->_batchObj = &badge->Object();
    mode->_mergeGame = engine::HandleOf(game);
    mode->stageCompleted = &qb::StageManager::OnComplete();
    object->SetActive(false);  // shown once the player has cleared enough stages
    // Wakes the component only now that its fields are set. The inner object went dark first, so
    // the button does not flash up.
    holder->SetActive(true);
    return mode;
}

// The holder is still inactive when this returns. The offsets below run down from the card's top
// edge, so making one row taller means moving the rows under it.
void BuildPopUp(GameObject* panels, qb::MergeGame* game) {
    GameObject* holder = card::DimmedHolder(panels, qb::PopUpKey::MERGE_GAME);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<qb::PopUpMergeGame>();
    popUp->_mergeGame = engine::HandleOf(game);
    GameObject* c = card::Card(holder, {860, 1060});

    engine::Text* title = card::Label(c, "title", 76, card::kInk);
    qb::LocalizedLabel::Keyed(*title, "merge_town");
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 110}, {700, 100});

    // A little town: the castle in the middle, three houses around it, on a green inset.
    engine::Image* inset =
        card::Shape(c, "town", Color::Hex(0xDCEFD8), {0.5f, 0.0f}, {0, 405}, {720, 440}, 48);
    GameObject* town = &inset->Object();
    Picture(town, "castle", "sprites/merge/Castle/0", {0, 200}, {300, 300});
    Picture(town, "house_1", "sprites/merge/Bag/5", {-238, 300}, {180, 180});
    Picture(town, "house_2", "sprites/merge/Shell/5", {238, 300}, {180, 180});
    Picture(town, "source", "sprites/merge/Fishing/1", {-230, 110}, {120, 120});
    Picture(town, "coin", "sprites/merge/Icons/coin", {230, 110}, {100, 100});

    engine::Text* words = card::Label(c, "words", 46, card::kSoftInk);
    words->wrap = true;
    qb::LocalizedLabel::Keyed(*words, "merge_entry_body");
    words->Object().Transform().Place({0.5f, 0.0f}, {0, 725}, {720, 150});

    engine::Button* start = card::Pill(c, "startButton", {0.5f, 0.0f}, {0, 880}, {440, 130},
                                       card::kGreen, card::kGreenLip);
    // The label goes on the pill's `face` child, so it depends on `card::Pill` naming that child
    // so.
    engine::Text* play = card::Label(start->Object().Find("face"), "Label", 60, Color::White());
    qb::LocalizedLabel::Keyed(*play, "merge_play");
    play->Object().Transform().Stretch(30, 0, 30, 0);
    popUp->_startButton = start;

    engine::Button* later =
        engine::UiFactory::CreateButton(c, "laterButton", "Later", {300, 80}, Color::Clear());
    later->Object().Transform().Place({0.5f, 0.0f}, {0, 990}, {300, 80});
    // This button comes with its own label, so that one is restyled and keyed instead of adding a
    // second.
    if (auto* label = later->Object().GetComponentInChildren<engine::Text>(true)) {
        label->color = card::kSoftInk;
        label->fontSize = 40;
        label->bold = true;
        qb::LocalizedLabel::Keyed(*label, "merge_later");
    }
    popUp->AddCloseButton(later);
    // With no manager the popup is still built but stays unregistered.
    if (qb::PopUpManager* popUps = qb::PopUpManager::Instance())
        popUps->AddPopups({popUp});
}

}  // namespace

qb::MergeButton* MergeEntry::Build(GameObject* buttonSlot, GameObject* panels,
                                   qb::MergeGame* game) {
    BuildPopUp(panels, game);
    return BuildButton(buttonSlot, game);
}

}  // namespace app
