#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// Shows one album page at a time, with previous and next arrows and a "1 / 2" label.
class CollectionPager : public engine::Component {
public:
    std::vector<engine::GameObject*> pages;
    engine::Button* prevBtn = nullptr;
    engine::Button* nextBtn = nullptr;
    engine::Text* pageLabel = nullptr;

    void ShowPage(int index);
    int CurrentPage() const { return current_; }
    int PageCount() const { return static_cast<int>(pages.size()); }

protected:
    void Start() override;

private:
    int current_ = 0;
};

}  // namespace qb
