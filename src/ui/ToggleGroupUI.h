#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
}

namespace qb {

class ToggleGroupChildUI;

// A row of tabs with one page each; exactly one tab is on. A tap on another tab turns it on,
// raises OnMove with its index and then OnStateChanged with its mode (what the page shows).
class ToggleGroupUI : public engine::Component {
public:
    std::vector<ToggleGroupChildUI*> _toggles;
    std::vector<engine::GameObject*> _contents;
    std::vector<int> _modeIndex;
    int _activeIndex = 0;
    engine::Signal<int> OnStateChanged;
    engine::Signal<int> OnMove;

    // Sets each tab's look, routes its taps here and applies the initial index again, so the
    // listeners hear it. Calling it again re-routes instead of doubling the taps.
    void Init();
    // Tab `i` tapped: nothing when it is already on.
    void OnTap(int i);
    // Lays the pages side by side, each `width` units wide.
    void SetWidth(float width);
    void SetActiveTab(int idx, bool isActive);

protected:
    void OnDestroy() override;

private:
    void DisconnectTaps();
    bool HasToggle(int i) const;

    // The routed taps, so Init() and teardown can undo them; a tab is reached only while its
    // object lives (a tab destroyed on its own takes its signal with it).
    struct Tap {
        engine::ObjectHandle object;
        ToggleGroupChildUI* toggle = nullptr;
        std::uint64_t id = 0;
    };
    std::vector<Tap> taps_;
};

}  // namespace qb
