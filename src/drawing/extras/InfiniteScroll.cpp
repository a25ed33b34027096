/*
 * Keeps a list filled around the view by making and destroying items as the content scrolls.
 * Init() fills the view once; after that Update() measures the content each frame, takes one step
 * (add at the end, add at the start, or remove) and lays out again. Changes at the start go
 * through ShiftContent(), which moves the content and records the move in dragOffset, and OnDrag()
 * reads that to restart a running drag. The two template indices move with the ends of the list,
 * so the template cycle stays unbroken.
 */
#include "drawing/extras/InfiniteScroll.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace qb {
namespace {

// Compared with a squared length, so a shift of 0.00001 units or more counts.
constexpr float kMinDragOffsetSquared = 1e-10f;
constexpr int kMaxInitSteps = 10000;  // a template of size 0 must not hang the game

}  // namespace

void InfiniteScroll::Start() {
    engine::ScrollRect::Start();
    if (initOnCreate)
        Init();
}

void InfiniteScroll::Init() {
    init = true;
    if (!content || templateItems.empty()) {
        engine::Log::Error("InfiniteScroll " + Object().Name() + ": no content or no templates");
        return;
    }
    const float view = ViewDimension();
    float filled = 0;
    // Sizes are summed instead of measured, because the layout runs after the loop. A view of 1000
    // with items of 300 gets four items.
    for (int step = 0; filled < view && step < kMaxInitSteps; ++step) {
        engine::GameObject* item = NewItemAtEnd();
        if (!item)
            break;  // the list has ended (or cannot make items)
        filled += GetSize(*item);
    }
    Relayout();
}

// Leaves out children that are destroyed but still listed, so item positions and counts match what
// is really alive.
std::vector<engine::GameObject*> InfiniteScroll::CurrentItems() const {
    std::vector<engine::GameObject*> items;
    if (!content)
        return items;
    for (engine::GameObject* child : content->Children())
        if (!child->IsDestroyed() && child->ActiveSelf())
            items.push_back(child);
    return items;
}

void InfiniteScroll::Update() {
    engine::ScrollRect::Update();
    if (!init || !content || content->IsDestroyed())
        return;
    // With a view of 1000, content of 1500 and items of 200, an item is added at the end once y
    // passes 300. Below that, y is under half a view, so one is added at the start, which raises y
    // by 200 after the shift. Removal gets its turn when neither end needs an item.
    const float h = ContentDimension();
    const float y = ContentPosition();
    const float v = ViewDimension();
    const float s = OneOrMinusOne();
    // One item of slack at the end: this scroll view stops hard at the content's edge, so the
    // view must reach for the next item before the edge, not past it.
    if (v + EndMargin() > h - y * s)
        NewItemAtEnd();
    else if (y * s < v * 0.5f)
        NewItemAtStart();
    else
        RemoveItems();
    // The next frame's measurements must already include this step's items and shift.
    Relayout();
}

void InfiniteScroll::OnBeginDrag(engine::PointerEventData& data) {
    dragOffset = {};
    engine::ScrollRect::OnBeginDrag(data);
}

void InfiniteScroll::OnDrag(engine::PointerEventData& data) {
    if (dragOffset.x * dragOffset.x + dragOffset.y * dragOffset.y >= kMinDragOffsetSquared) {
        // The content was shifted under the finger: start the drag again from here.
        engine::ScrollRect::OnEndDrag(data);
        // A copy is changed, so the caller's event keeps its own press position for the final
        // OnDrag.
        engine::PointerEventData restart = data;
        restart.pressPosition = data.position;
        engine::ScrollRect::OnBeginDrag(restart);
        dragOffset = {};
    }
    engine::ScrollRect::OnDrag(data);
}

float InfiniteScroll::EndMargin() const {
    const std::vector<engine::GameObject*> items = CurrentItems();
    return items.empty() ? 0.0f : GetSize(*items.back());
}

engine::GameObject* InfiniteScroll::Viewport() const {
    return viewport && !viewport->IsDestroyed() ? viewport : &Object();
}

// The measuring methods divide screen lengths by this to get local units: at scale 2, 600 pixels
// are 300 units. A scale of 0 becomes 1 to avoid dividing by zero.
float InfiniteScroll::Scale() const {
    const engine::Vec2 scale =
        content->Parent() ? content->Parent()->Transform().LossyScale() : engine::Vec2{1, 1};
    const float s = GetDimension(scale);
    return s != 0 ? s : 1.0f;
}

float InfiniteScroll::GetDimension(engine::Vec2 vector) const {
    return vertical ? vector.y : vector.x;
}

engine::Vec2 InfiniteScroll::GetVector(float value) const {
    return vertical ? engine::Vec2{0, value} : engine::Vec2{value, 0};
}

float InfiniteScroll::GetSize(engine::GameObject& item) const {
    return GetDimension(item.Transform().Size());
}

float InfiniteScroll::GetPos(engine::GameObject& item) const {
    const engine::Rect view = Viewport()->Transform().ScreenRect();
    const engine::Rect rect = item.Transform().ScreenRect();
    return GetDimension(view.Min() - rect.Min()) / Scale();
}

float InfiniteScroll::ViewDimension() const {
    const engine::Rect view = Viewport()->Transform().ScreenRect();
    return GetDimension({view.w, view.h}) / Scale();
}

float InfiniteScroll::ContentDimension() const {
    const engine::Rect rect = content->Transform().ScreenRect();
    return GetDimension({rect.w, rect.h}) / Scale();
}

float InfiniteScroll::ContentPosition() const {
    const engine::Rect view = Viewport()->Transform().ScreenRect();
    const engine::Rect rect = content->Transform().ScreenRect();
    return GetDimension(view.Min() - rect.Min()) / Scale();
}

void InfiniteScroll::ShiftContent(float value) {
    const engine::Vec2 shift = GetVector(value);
    content->Transform().anchoredPosition -= shift;
    dragOffset += shift;
}

void InfiniteScroll::Relayout() const {
    Object().GetEngine().RunLayout();
}

// Adding count before the remainder keeps the index from going negative: with three templates, 0
// steps back to 2.
void InfiniteScroll::Subtract(int& index) const {
    const int count = static_cast<int>(templateItems.size());
    if (count > 0)
        index = (index - 1 + count) % count;
}

void InfiniteScroll::Add(int& index) const {
    const int count = static_cast<int>(templateItems.size());
    if (count > 0)
        index = (index + 1) % count;
}

engine::GameObject* InfiniteScroll::InstantiateNextItem(int itemType) {
    if (itemType < 0 || itemType >= static_cast<int>(templateItems.size()) || !content)
        return nullptr;
    const ItemTemplate& source = templateItems[static_cast<std::size_t>(itemType)];
    engine::GameObject* item = source.build ? source.build(content) : nullptr;
    if (!item) {
        engine::Log::Error("InfiniteScroll: the template \"" + source.name + "\" made nothing");
        return nullptr;
    }
    // A builder may have parented its item elsewhere; CurrentItems() and the layout work on the
    // content's children.
    if (item->Parent() != content)
        item->SetParent(content);
    item->SetName(source.name);
    item->SetActive(true);
    return item;
}

engine::GameObject* InfiniteScroll::NewItemAtEnd() {
    engine::GameObject* item = InstantiateNextItem(itemTypeEnd);
    if (item)
        Add(itemTypeEnd);
    return item;
}

// itemTypeStart holds the template of the first live item, so it steps back before building: with
// three templates and a list starting at 0, the new item uses 2. If nothing is made, the step is
// undone.
engine::GameObject* InfiniteScroll::NewItemAtStart() {
    Subtract(itemTypeStart);
    engine::GameObject* item = InstantiateNextItem(itemTypeStart);
    if (!item) {
        Add(itemTypeStart);
        return nullptr;
    }
    item->SetAsFirstSibling();
    ShiftContent(GetSize(*item));
    return item;
}

// An item goes once its leading edge is more than a full view past the start, or more than a view
// plus its own size ahead. With a view of 1000 and items of 200, that is above 1000 or below
// -1200. Removal at the start also needs the opposite shift, or the remaining items would jump.
void InfiniteScroll::RemoveItems() {
    const float view = ViewDimension();
    // Positions are read before anything moves: a shift moves every item on screen until the
    // next layout pass.
    for (const auto& [item, pos] : ItemPositions()) {
        const float size = GetSize(*item);
        if (pos > view) {
            Object().GetEngine().Destroy(item);
            ShiftContent(-size);
            Add(itemTypeStart);
        } else if (pos < -(view + size)) {
            Object().GetEngine().Destroy(item);
            Subtract(itemTypeEnd);
        }
    }
}

std::vector<std::pair<engine::GameObject*, float>> InfiniteScroll::ItemPositions() const {
    std::vector<std::pair<engine::GameObject*, float>> out;
    for (engine::GameObject* item : CurrentItems())
        out.emplace_back(item, GetPos(*item));
    return out;
}

}  // namespace qb
