/*
 * Builds the coin-boost button and keeps its countdown current. Create lays out the face, the tag
 * and a time pill that starts hidden, then adds the Button; Start connects the click to OnClick,
 * which asks the popup manager for the boost popup. Update polls the boost's time text each frame
 * and shows the pill while that text is not empty.
 */
#include "merge/houses/MergeGameCoinBoostButton.h"

#include "core/PopUpManager.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/model/MergePowers.h"
#include "ui/CardParts.h"

namespace qb {

MergeGameCoinBoostButton* MergeGameCoinBoostButton::Create(engine::GameObject* parent) {
    using engine::Vec2;
    engine::GameObject* root = parent->CreateChild("coinBoostButton");
    // The extra 40 units make room for the time pill: the root is 190 high, the face takes 0 to
    // 150 and the pill 146 to 190, so the two overlap by 4.
    root->Transform().sizeDelta = {kSize, kSize + 40};
    auto* boost = root->AddComponent<MergeGameCoinBoostButton>();

    card::Shape(root, "shadow", engine::Color::Hex(0xC9663D), {0.5f, 0}, {0, kSize / 2 + 8},
                {kSize, kSize}, kSize / 2);
    engine::Image* face = card::Shape(root, "face", engine::Color::Hex(0xF5B841), {0.5f, 0},
                                      {0, kSize / 2}, {kSize, kSize}, kSize / 2);
    // The face is also the button's target graphic, so it has to accept presses.
    face->raycastTarget = true;
    engine::Image* coin = card::Shape(&face->Object(), "coinIcon", engine::Color::White(),
                                      {0.5f, 0.5f}, {-8, 4}, {96, 96}, 0);
    coin->sprite = "sprites/merge/Icons/coin";
    engine::Image* badge =
        card::Shape(&face->Object(), "x2", card::kPink, {1, 0}, {-28, 30}, {64, 44}, 22);
    engine::Text* x2 = card::Label(&badge->Object(), "Label", 30, engine::Color::White());
    x2->Object().Transform().Stretch();
    x2->text = "x2";

    engine::Image* timePill =
        card::Shape(root, "timePill", card::kCard, {0.5f, 1}, {0, -22}, {kSize + 30, 44}, 22);
    engine::Text* time = card::Label(&timePill->Object(), "timeText", 30, card::kInk);
    time->Object().Transform().Stretch(8, 0, 8, 0);
    boost->_timeText = time;
    timePill->Object().SetActive(false);

    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    boost->_button = button;
    return boost;
}

void MergeGameCoinBoostButton::Start() {
    if (_button)
        _button->onClick.AddListener(
            engine::WhileAlive(this, [](MergeGameCoinBoostButton& b) { b.OnClick(); }));
}

void MergeGameCoinBoostButton::OnClick() {
    if (PopUpManager* popups = PopUpManager::Instance())
        popups->Open(kPopupKey);
    else
        engine::Log::Error("MergeGameCoinBoostButton: no popup manager to open " +
                           std::string(kPopupKey));
}

void MergeGameCoinBoostButton::Update() {
    if (!_timeText)
        return;
    std::string text = MergePowers::Current().CoinBoostTimeText();
    // The text's parent is the pill, so the background disappears together with the text. This
    // component sits on the root, which stays active, so Update can show the pill again.
    _timeText->Object().Parent()->SetActive(!text.empty());
    // The text is assigned when it differs, which spares the label a write on frames where the
    // countdown reads the same.
    if (_timeText->text != text)
        _timeText->text = std::move(text);
}

}  // namespace qb
