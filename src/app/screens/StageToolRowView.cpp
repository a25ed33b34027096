#include "app/screens/StageToolRowView.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace app {
namespace {

// A slot shows whatever it holds; a part without children shows itself.
bool OnShow(const engine::GameObject* part) {
    if (!part || !part->ActiveInHierarchy())
        return false;
    if (part->ChildCount() == 0)
        return true;
    for (const engine::GameObject* child : part->Children())
        if (child->ActiveSelf())
            return true;
    return false;
}

}  // namespace

StageToolRow::Shown StageToolRowView::Shown() const {
    StageToolRow::Shown shown{};
    for (std::size_t i = 0; i < parts.size(); ++i)
        shown[i] = OnShow(parts[i]);
    // The hint steps aside while a cleared level offers its next buttons; its place stays, so
    // the other tools do not jump as a level ends.
    shown[StageToolRow::Hint] = parts[StageToolRow::Hint] != nullptr;
    return shown;
}

void StageToolRowView::Start() {
    Arrange();
}

void StageToolRowView::Update() {
    if (!hasArranged_ || Shown() != arranged_)
        Arrange();
}

void StageToolRowView::Arrange() {
    arranged_ = Shown();
    hasArranged_ = true;
    const StageToolRow::Rects rects = StageToolRow::Layout(arranged_);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i])
            parts[i]->Transform().Place({0, 0}, rects[i].Center(), {rects[i].w, rects[i].h});
}

}  // namespace app
