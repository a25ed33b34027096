/*
 * Forwards sprite names and box sizes to the current engine's renderer ahead of drawing. Both
 * entry points look the renderer up on each call and do nothing when there is no engine or no
 * renderer.
 */
#include "engine/ui/SpritePrefetch.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace engine::SpritePrefetch {
namespace {
Renderer* CurrentRenderer() {
    return Engine::HasCurrent() ? Engine::Current().GetRenderer() : nullptr;
}
}  // namespace

int Subtree(const GameObject& root) {
    Renderer* renderer = CurrentRenderer();
    if (!renderer || root.IsDestroyed())
        return 0;
    int hinted = 0;
    for (const Image* image : root.GetComponentsInChildren<Image>(true)) {
        if (image->sprite.empty() || image->IsDestroyed())
            continue;
        // The size comes from the layout as it stands now, so call this after the objects have
        // been placed and sized.
        const Rect box = image->Object().Transform().ScreenRect();
        renderer->PrefetchSprite(image->sprite, {box.w, box.h}, image->preserveAspect);
        ++hinted;
    }
    return hinted;
}

void Sprite(std::string_view sprite, Vec2 size, bool preserveAspect) {
    if (Renderer* renderer = CurrentRenderer())
        renderer->PrefetchSprite(sprite, size, preserveAspect);
}

}  // namespace engine::SpritePrefetch
