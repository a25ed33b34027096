#pragma once

namespace engine {
class GameObject;
}

namespace qb {

class SkinGetPanel;

// Builds the reveal panel of a won pen (popup key "SKIN_GET"): the pen on a sunburst, a get
// button, and for the ad-gated kind an ad button with a quiet skip link under it.
class SkinGetPanelView {
public:
    // The popup goes on `panels` (a full-screen layer).
    static SkinGetPanel* Build(engine::GameObject* panels);
};

}  // namespace qb
