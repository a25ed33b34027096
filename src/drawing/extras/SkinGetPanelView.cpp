/*
 * Assembles the reveal popup in code and hands back its SkinGetPanel with the widget fields filled
 * in. Pieces are placed from the card's top edge down to the words and from its bottom edge up for
 * the buttons. The plain get button and the ad group share the bottom area, and
 * SkinGetPanel::ShowMode decides which of them is visible. Button listeners are not added here but
 * in SkinGetPanel::Start.
 */
#include "drawing/extras/SkinGetPanelView.h"

#include "core/PopUpManager.h"
#include "drawing/extras/ExtrasPopUpKeys.h"
#include "drawing/extras/ExtrasUi.h"
#include "drawing/extras/KeyedPopUp.h"
#include "drawing/extras/SkinGetPanel.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace qb {
namespace {

// Title, the pen on its sunburst, one line of words, then the button: no empty floor under it.
constexpr engine::Vec2 kCardSize{860, 1100};
// Measured down from the card's top edge. The sunburst and the pen both use it, so they stay
// concentric when it changes.
constexpr float kPenCentre = 445;

// Gives the pen a gentle idle pulse and a one-off flourish. In the flourish the scale peaks at
// 1.25 after 0.18 s while the rotation swings to -12 and then 10; both tracks are back at their
// starting values at 0.45 s, so the pen ends upright at normal size.
engine::Animator* BuildPenAnimator(engine::GameObject& pen) {
    auto* animator = pen.AddComponent<engine::Animator>();
    animator->AddState("Idle", engine::AnimationClip::Pulse(0.04f, 1.6f));
    engine::AnimationClip get;
    get.Key(engine::AnimChannel::Scale, 0.0f, 1.0f)
        .Key(engine::AnimChannel::Scale, 0.18f, 1.25f, engine::Ease::OutQuad)
        .Key(engine::AnimChannel::Scale, 0.45f, 1.0f, engine::Ease::OutBack)
        .Key(engine::AnimChannel::Rotation, 0.0f, 0.0f)
        .Key(engine::AnimChannel::Rotation, 0.15f, -12.0f)
        .Key(engine::AnimChannel::Rotation, 0.3f, 10.0f)
        .Key(engine::AnimChannel::Rotation, 0.45f, 0.0f);
    // The state name is the constant that SkinGetPanel::ShowPenEff plays, so the two cannot drift
    // apart.
    animator->AddState(SkinGetPanel::kPenGetEffState, std::move(get));
    animator->SetDefaultState("Idle");
    return animator;
}

}  // namespace

SkinGetPanel* SkinGetPanelView::Build(engine::GameObject* panels) {
    engine::Image* card = ExtrasUi::DimmedCard(panels, ExtrasPopUpKeys::SKIN_GET, kCardSize);
    // SkinGetPanel looks for its PopUpBase on its own object, so the popup and the panel component
    // both go on the card's parent.
    engine::GameObject* popUpObject = card->Object().Parent();
    auto* popUp = popUpObject->AddComponent<KeyedPopUp>(ExtrasPopUpKeys::SKIN_GET);
    engine::Text* title =
        ExtrasUi::KeyedLabel(&card->Object(), "title", "skin_new_pen", 80, ExtrasUi::kInk);
    title->Object().Transform().Place({0.5f, 0.0f}, {0, 120}, {700, 120});

    engine::Image* burst = engine::UiFactory::CreateImage(
        &card->Object(), "sunburst", engine::Color::White(), "sprites/extras/sunburst", {560, 560});
    burst->Object().Transform().Place({0.5f, 0.0f}, {0, kPenCentre}, {500, 500});
    burst->raycastTarget = false;
    engine::Image* pen = engine::UiFactory::CreateImage(&card->Object(), "skinImage",
                                                        engine::Color::White(), {}, {360, 360});
    pen->Object().Transform().Place({0.5f, 0.0f}, {0, kPenCentre}, {360, 360});
    pen->preserveAspect = true;
    pen->raycastTarget = false;
    pen->Object().SetActive(false);  // shown with the skin's picture, never as a blank square
    engine::Text* body = ExtrasUi::KeyedLabel(&card->Object(), "body", "skin_new_pen_body", 42,
                                              ExtrasUi::kSoftInk, false);
    body->Object().Transform().Place({0.5f, 0.0f}, {0, 745}, {720, 64});
    // A long translation may shrink from 42 down to 28 to fit the box.
    body->autoSize = true;
    body->minSize = 28;

    auto* panel = popUpObject->AddComponent<SkinGetPanel>();
    panel->_skinImage = pen;
    panel->_animator = BuildPenAnimator(pen->Object());
    // The one thing to do here, in the strong green of the game's main buttons.
    panel->_getBtn = ExtrasUi::KeyedPill(&card->Object(), "getBtn", "skin_get", card::kGreen,
                                         {0.5f, 1.0f}, {0, -160}, {520, 150}, 58);
    ExtrasUi::PillLabel(panel->_getBtn)->color = ExtrasUi::kWhite;

    // Stretched over the whole card, so its children can anchor to the card's bottom edge as the
    // get button does. Hiding this one object removes the ad button and the skip link together.
    engine::GameObject* group = card->Object().CreateChild("getWithAdGroup");
    group->Transform().Stretch();
    panel->_getWithAdGroup = group;
    panel->_getWithAdBtn = ExtrasUi::KeyedPill(group, "getWithAdBtn", "skin_watch_get",
                                               ExtrasUi::kSun, {0.5f, 1.0f}, {0, -220}, {600, 150});
    // The words sit right of the ad badge, whatever their length in the language shown.
    ExtrasUi::PillLabel(panel->_getWithAdBtn)->Object().Transform().Stretch(136, 0, 36, 18);
    engine::Image* badge =
        engine::UiFactory::CreateImage(&panel->_getWithAdBtn->Object(), "adIcon",
                                       engine::Color::White(), "sprites/extras/ad_badge", {80, 80});
    // Centred 86 from the pill's left edge and 80 wide, the badge ends at 126, 10 short of the
    // label's left inset of 136.
    badge->Object().Transform().Place({0.0f, 0.5f}, {86, -8}, {80, 80});
    badge->raycastTarget = false;
    // The clear colour leaves only the words visible, while the button keeps a 360 by 90 area to
    // tap.
    panel->_skipBtn =
        engine::UiFactory::CreateButton(group, "skipBtn", {}, {360, 90}, engine::Color::Clear());
    panel->_skipBtn->Object().Transform().Place({0.5f, 1.0f}, {0, -80}, {360, 90});
    engine::Text* skip = ExtrasUi::KeyedLabel(&panel->_skipBtn->Object(), "Label", "skin_no_thanks",
                                              44, ExtrasUi::kSoftInk, false);
    skip->Object().Transform().Stretch();
    // Starts hidden. Each later activation runs SkinGetPanel::OnEnable, which picks the mode for
    // that showing.
    popUpObject->SetActive(false);
    // Without a manager the popup is not registered, but the panel is built and returned all the
    // same.
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->AddPopups({popUp});
    return panel;
}

}  // namespace qb
