/*
 * Keeps one page of a list active and the arrows and label in step with it. Both arrows go through
 * ShowPage, which keeps the index in range.
 */
#include "drawing/extras/CollectionPager.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace qb {

void CollectionPager::Start() {
    if (prevBtn)
        prevBtn->onClick.AddListener([this] { ShowPage(current_ - 1); });
    if (nextBtn)
        nextBtn->onClick.AddListener([this] { ShowPage(current_ + 1); });
    ShowPage(current_);
}

void CollectionPager::ShowPage(int index) {
    // Without pages the upper bound below would be -1, which std::clamp does not allow.
    if (pages.empty())
        return;
    // With 2 pages, index 2 becomes 1 and index -1 becomes 0.
    current_ = std::clamp(index, 0, PageCount() - 1);
    for (int i = 0; i < PageCount(); ++i)
        if (pages[static_cast<std::size_t>(i)])
            pages[static_cast<std::size_t>(i)]->SetActive(i == current_);
    if (prevBtn)
        prevBtn->interactable = current_ > 0;
    if (nextBtn)
        nextBtn->interactable = current_ < PageCount() - 1;
    if (pageLabel)
        pageLabel->text = std::to_string(current_ + 1) + " / " + std::to_string(PageCount());
}

}  // namespace qb
