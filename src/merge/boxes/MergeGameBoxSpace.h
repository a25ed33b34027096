#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "merge/model/GridPos.h"
#include "merge/model/MergeGameBoxData.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class LongTapButton;
class MergeGameBoxManager;
class ModelMergeGame;

// One box slot under the board (`box_<column>`): the box it holds, drawn with its family's
// box picture and the objects left; a tap pops one object into the board, starting from the
// slot's column on the bottom row, and holding the slot repeats that. An ad box wears the
// "watch" badge and a ring counting down its seconds; a tap asks for the rewarded ad, and once
// it is watched the box opens and pops better objects. An ad box left alone goes when its
// time runs out.
//
// The slot's box is the entry `_popPosX` of the model's box list: the slot reads it there and
// writes every change there (SetData), so the list is always what the player sees.
class MergeGameBoxSpace : public engine::Component {
public:
    static constexpr const char* kPopTrigger = "pop";
    static constexpr const char* kAddTrigger = "add";

    // A slot named `box_<popPosX>` under `parent`, `size` square, centred on its anchored
    // position (the caller places it).
    static MergeGameBoxSpace* Create(engine::GameObject* parent, int popPosX, float size);

    // The board column this slot pops into, and its entry in the saved box list.
    int _popPosX = 0;

    // The fields, named after their objects.
    LongTapButton* _longTapButton = nullptr;
    engine::Image* _boxImage = nullptr;
    engine::Image* _boxImageLight = nullptr;
    engine::Animator* _boxAnimator = nullptr;
    engine::Text* _adTimerText = nullptr;
    engine::GameObject* _adObject = nullptr;
    engine::Image* _adTimerBar = nullptr;
    engine::GameObject* _effectParent = nullptr;
    engine::Text* _countText = nullptr;

    // Remembers the manager and draws the box the list holds for this slot.
    void Init(MergeGameBoxManager* boxManager);
    // The box of this slot (the model's list entry), or nothing.
    const std::optional<MergeGameBoxData>& BoxData() const;
    // Writes the slot's box into the model's box list.
    void SetData(std::optional<MergeGameBoxData> boxData);
    // SetData and redraw.
    void SetBox(std::optional<MergeGameBoxData> boxData);
    void UpdateBox();
    // Empties the slot.
    void Delete();
    bool IsEmpty() const { return !BoxData(); }
    // The bottom cell of this slot's column.
    GridPos GetPopPos() const;
    // One tap: one object out, or the ad of an ad box asked for.
    void OpenBox();
    bool CheckCashChest();
    // The rewarded ad of this slot's ad box was watched.
    void OnAdRewarded(const std::string& rewardName);

    // The drop-in of a new box.
    void PlayAdded();
    // The burst of an ad box opening / going.
    void PlaceLv2Effect();
    void PlaceDestroyEffect();

protected:
    void Start() override;
    void Update() override;

private:
    ModelMergeGame& Model() const;
    void RequestAd();
    void ShowTimer(const MergeGameBoxData& box);

    MergeGameBoxManager* _boxManager = nullptr;
    int shownSeconds_ = -1;
};

}  // namespace qb
