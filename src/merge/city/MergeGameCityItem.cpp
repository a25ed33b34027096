/*
 * Shows one building's row and plays its level-up. The shop pushes in price, grey cover and level,
 * and the row calls back through two stored functions, one for a tap and one to refresh the body
 * text. SetLevel changes everything at once, while RunAnim only arms a timer that Update plays out
 * over the next frames.
 */
#include "merge/city/MergeGameCityItem.h"

#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedLabel.h"
#include "merge/city/ModelMergeGameCity.h"

namespace qb {

bool MergeGameCityItem::IsGray() const {
    return _grayImage && _grayImage->ActiveSelf();
}

int MergeGameCityItem::LitPips() const {
    int lit = 0;
    for (const engine::Image* pip : lvImages)
        if (pip && pip->Object().ActiveSelf())
            ++lit;
    return lit;
}

// Level 3 lights pips 0, 1 and 2, so level 0 lights none.
void MergeGameCityItem::SetLevel(int v) {
    for (std::size_t k = 0; k < lvImages.size(); ++k)
        if (lvImages[k])
            lvImages[k]->Object().SetActive(static_cast<int>(k) < v);
    SetTitleText(v);
}

void MergeGameCityItem::SetTitleText(int v) {
    shownLevel_ = v;
    LocalizedLabel::Rekey(_titleText, localizeKey, {});
    // Levels are stored from 0 but shown from 1. The body callback comes last, so it runs with
    // shownLevel_ already set.
    LocalizedLabel::Rekey(_levelText, "merge_game_city_lv", {std::to_string(v + 1)});
    if (textUpdateAction)
        textUpdateAction();
}

void MergeGameCityItem::SetBodyText(const std::string& key, std::vector<std::string> parameters) {
    LocalizedLabel::Rekey(_bodyText, key, std::move(parameters));
}

void MergeGameCityItem::SetCost(double cost) {
    // NoCost is a marker and not a price, so an exact comparison is right here.
    const bool top = cost == ModelMergeGameCity::NoCost;
    if (_costText) {
        _costText->Object().SetActive(!top);
        if (!top)
            _costText->text = WalletView::GetString(cost);
    }
    if (_maxText) {
        _maxText->Object().SetActive(top);
        if (top)
            LocalizedLabel::Rekey(_maxText, "lv_max",
                                  {std::to_string(ModelMergeGameCity::MaxLv + 1)});
    }
}

void MergeGameCityItem::SetGray(bool isGray) {
    if (_grayImage)
        _grayImage->SetActive(isGray);
}

void MergeGameCityItem::SetClickAction(std::function<void()> onClick) {
    OnClick = std::move(onClick);
    // The listener calls whatever OnClick holds at the time, so it is added once; adding it on
    // each call would buy several levels with one tap. Without a button wired_ stays false and a
    // later call can still connect it.
    if (_button && !wired_) {
        wired_ = true;
        _button->onClick.AddListener(engine::WhileAlive(this, [](MergeGameCityItem& item) {
            if (item.OnClick)
                item.OnClick();
        }));
    }
}

void MergeGameCityItem::SetBodyTextAction(std::function<void()> action) {
    textUpdateAction = std::move(action);
}

// Calling it during a running animation starts over with the new level, and a title still waiting
// for the old level is skipped.
void MergeGameCityItem::RunAnim(int lv) {
    animLevel_ = lv;
    animTime_ = 0.0f;
    titleDone_ = false;
    // The pips before the new one stay as they were; the walk lights the new one.
    for (std::size_t k = 0; k < lvImages.size(); ++k)
        if (lvImages[k])
            lvImages[k]->Object().SetActive(static_cast<int>(k) < lv - 1);
    if (_button)
        _button->Object().Transform().localScale = {1.08f, 1.08f};
}

void MergeGameCityItem::Update() {
    if (animLevel_ < 0)
        return;
    animTime_ += engine::Engine::Current().Time().deltaTime;
    // Pip k is reached after k intervals; the new level's pip lights when the walk reaches it.
    const int pip = animLevel_ - 1;
    // For level 5 the new pip is number 4 and lights after 4 * 0.03 = 0.12 seconds. A level with
    // no matching pip lights nothing, and the rest of the animation still runs.
    if (pip >= 0 && pip < static_cast<int>(lvImages.size()) && lvImages[pip] &&
        animTime_ >= barAnimInterval * static_cast<float>(pip))
        lvImages[pip]->Object().SetActive(true);
    if (_button && animTime_ > 0.15f)
        _button->Object().Transform().localScale = {1.0f, 1.0f};
    // The flag makes this happen once per run; the body text changes here too, through
    // SetTitleText.
    if (!titleDone_ && animTime_ >= titleDelay) {
        titleDone_ = true;
        SetTitleText(animLevel_);
    }
    const float walk = barAnimInterval * static_cast<float>(lvImages.size());
    // Ends only when title, pip walk and button are all done; with 20 pips the walk takes 0.6
    // seconds and outlasts the title's 0.5. The -1 makes Update idle again.
    if (titleDone_ && animTime_ >= walk && animTime_ > 0.15f)
        animLevel_ = -1;
}

}  // namespace qb
