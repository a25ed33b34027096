#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/observable/Subscription.h"
#include "merge/model/GridPos.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class ModelMergeGame;
class ModelWalletDouble;

// The panel of a water tile on the board: a tap on the tile opens a small card with the price
// of turning it into land and the button that buys it, grey while the merge coins do not
// reach. The price grows with the tile's height above the last map row and a hundredfold per
// stage. Buying writes the land tile into the model's ground; `onBought` redraws the cell.
class MergeWaterWood : public engine::Component {
public:
    static constexpr float kCloseDelay = 0.1f;

    // Builds a panel for the water tile at `pos` under `parent` (the cell's layer for placed
    // components), `cellSize` wide. The board's hook for the water tile's decoration.
    static MergeWaterWood* Place(engine::GameObject& parent, GridPos pos, float cellSize);

    struct MapObject {
        GridPos Pos;
    } _mergeGameMapObject;
    engine::Button* _button = nullptr;
    engine::Button* _expanButton = nullptr;
    engine::Text* _coinText = nullptr;
    engine::GameObject* _grayButton = nullptr;
    engine::GameObject* _viewState = nullptr;
    engine::Animator* _anim = nullptr;
    float _closeTimer = 0.0f;
    float _closeTime = 5.0f;
    ModelWalletDouble* _modelWalletDouble = nullptr;
    ModelMergeGame* _modelMerge = nullptr;
    bool isOpen = false;
    bool isClosing = false;
    std::function<void(GridPos)> onBought;

    double GetCost();
    // Shows the buy button grey below the price.
    void Check();
    void Open();
    void Close();
    // Buys the land when the coins reach; false (nothing changes) otherwise.
    bool Buy();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ModelMergeGame& Model();
    ModelWalletDouble& Wallet();
    bool Inside(const engine::GameObject* pressed) const;
    void PlaceCard();

    engine::Subscription wallet_;
    engine::ObjectHandle lastPressed_;
    float closingTimer_ = 0.0f;
};

}  // namespace qb
