#pragma once

namespace engine {
class GameObject;
}

namespace qb {
class MargeGameExpertShop;
}

namespace app {

// Fills the store's expert page with the draw tab: one coin draw per rarity, the free daily
// draw behind a video and the note shown once every expert is hired.
qb::MargeGameExpertShop* MergeExpertTab(engine::GameObject* page);

}  // namespace app
