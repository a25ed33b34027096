#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/observable/Subscription.h"
#include "merge/boosts/MergeBoostData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LayoutElement;
class Text;
}  // namespace engine

namespace qb {

class MergeGameBoostStore;
class ModelMergeGameBoost;

// One row of the boost tab: icon, text, price and the buy button, grey while unaffordable.
// Bought, it folds away in about a quarter second.
class MergeGameBoostContents : public engine::Component {
public:
    static constexpr float kCollapsePerSecond = 4.0f;

    engine::Image* _iconImage = nullptr;
    engine::Image* _kindImage = nullptr;
    engine::Text* _bodyText = nullptr;
    engine::Text* _costText = nullptr;
    engine::Button* _button = nullptr;
    engine::GameObject* _buttonGray = nullptr;
    engine::LayoutElement* rect = nullptr;
    engine::Vec2 baseSize{0, 0};
    bool isDelete = false;
    bool isActive = false;

    void Set(const MergeBoostItem& item, MergeGameBoostStore& store);
    const MergeBoostItem& Item() const { return _boostItem; }
    double Price() const;
    // Affordability: the button and its grey cover.
    void Check();
    void OnBuy();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    MergeBoostItem _boostItem;
    MergeGameBoostStore* _mergeGameBoostStore = nullptr;
    engine::Subscription wallet_;
    float collapse_ = 0.0f;
    bool wired_ = false;
};

// The boost tab: a row for each boost not bought yet in this stage, rebuilt when the tab opens
// at another stage level; a note when every boost is bought.
class MergeGameBoostStore : public engine::Component {
public:
    engine::GameObject* _parent = nullptr;
    // Makes one empty row under the given parent.
    std::function<MergeGameBoostContents*(engine::GameObject* parent)> rowTemplate;
    // Plays the purchase effect under the given parent.
    std::function<void(engine::GameObject* parent)> effectTemplate;
    engine::GameObject* _boostParent = nullptr;
    engine::GameObject* _completeTextObj = nullptr;
    int viewStageLevel = 0;

    ModelMergeGameBoost* Model() const;
    const std::vector<MergeGameBoostContents*>& Rows() const { return rows_; }
    // Rebuilds the rows for the current stage level.
    void Rebuild();
    // After a purchase: the effect, and the note when nothing is left to buy.
    void OnBought();

protected:
    void OnEnable() override;

private:
    std::vector<MergeGameBoostContents*> rows_;
};

// A badge that shows while some boost not yet bought is affordable.
class MergeBoostBatch : public engine::Component {
public:
    engine::GameObject* _batchObj = nullptr;

    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription wallet_;
    engine::Subscription bus_;
};

}  // namespace qb
