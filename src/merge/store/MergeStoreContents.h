#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/PopUpBase.h"
#include "engine/Component.h"
#include "engine/observable/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

struct GameEvent;

// The counters the store's reward flights land on: the merge screen's merge-coin and merge-cash
// labels, set by the screen that shows them. Held by handle, so a flight after the screen has
// gone lands nowhere (logged) instead of on a freed object.
void SetRewardCounters(engine::GameObject* mergeCoin, engine::GameObject* mergeCash);

// Flies `count` icons of the UI kit's effect `effect` ("merge_cash", "merge_coin") from `from`
// to its counter (SetRewardCounters), counting up from `now` by `add`. Nothing flies without
// the effect layer.
void RunIconEffect(const char* effect, engine::GameObject* from, double now, double add, int count);
// The same flight to the counter `to` (an icon whose pill holds the balance that counts up).
void RunIconEffectTo(const char* effect, engine::GameObject* from, engine::GameObject* to,
                     double now, double add, int count);

// An offer row: merge cash for merge coins (their amount grows with the stage) or for gift
// tickets. Grey while the cash is short.
class MergeGameStoreContentsCoin : public engine::Component {
public:
    enum class Pays { MergeCoin, GiftTicket };

    Pays pays = Pays::MergeCoin;
    int _coinBaseNum = 1000;  // coins at stage level 1, or tickets
    int _costNum = 10;        // merge cash
    engine::Text* _coinText = nullptr;
    engine::Text* _costText = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* _grayImage = nullptr;

    // What a purchase gives now.
    double Amount() const;
    void Check();
    void Buy();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription wallet_;
};

// The shop button's badge: something of the first three tabs is affordable. The parts answer
// through the hooks; each is asked in turn.
class MergeShopBatch : public engine::Component {
public:
    engine::GameObject* _batchObj = nullptr;
    std::function<bool()> expertBatch;
    std::function<bool()> boostBatch;
    std::function<bool()> cityBatch;

    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription wallet_;
    engine::Subscription bus_;
};

// The gift-ticket counter: "3 left", hidden while there are none.
class GiftTicketImage : public engine::Component {
public:
    engine::Text* _numText = nullptr;
    engine::GameObject* _shown = nullptr;  // what hides at none; this object when not set

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription wallet_;
};

// Watches object level-ups on the merge screen for the stage's one free gift ticket: from merge
// level 5, the second level-up credits it and opens its popup.
class MergeGiftTicketFree : public engine::Component {
public:
    static constexpr int kFromLv = 5;
    // One level-up counted on the model; true when it just earned the ticket.
    static bool CountLevelUp(class ModelMergeGame& model);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameEvent(const GameEvent& event);
    engine::Subscription bus_;
};

// The free gift ticket's popup; closing it leads to the workers, where the ticket is spent.
class PopUpMargeGameFreeGift : public PopUpBase {
public:
    static constexpr const char* kKey = "FREE_GIFT";
    std::string Key() const override { return kKey; }
    void Close() override;
};

// Counts the runs in which the merge mode was not opened; its work happens when it starts.
class MargeGameOfflineBonus : public engine::Component {
protected:
    void Start() override;
};

}  // namespace qb
