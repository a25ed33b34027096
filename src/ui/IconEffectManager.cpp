/*
 * Builds a canvas with two named reward flights and finds them again by name. Create adds the
 * manager to the canvas, then fills its list through AddEffect; GetEffect searches that list. The
 * effects come without a target, which the caller sets before running one.
 */
#include "ui/IconEffectManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "ui/IconEffect.h"

namespace qb {
namespace {

constexpr float kIconSize = 80.0f;

IconEffect* AddEffect(engine::GameObject* canvas, const char* name, const char* sprite) {
    engine::GameObject* holder = canvas->CreateChild(name);
    holder->SetLayer(canvas->Layer());
    holder->Transform().Stretch();
    auto* effect = holder->AddComponent<IconEffect>();
    effect->IconEffectName = name;
    engine::Image* look = engine::UiFactory::CreateImage(
        holder, "iconTemplate", engine::Color::White(), sprite, {kIconSize, kIconSize});
    look->raycastTarget = false;
    // The template is never shown itself; IconEffect::CreateIcon only reads its image and size for
    // each flying icon.
    look->Object().SetActive(false);
    effect->iconTemplate = &look->Object();
    return effect;
}

}  // namespace

IconEffect* IconEffectManager::GetEffect(std::string_view v) const {
    // Null and destroyed entries are skipped before the name is compared, so a stale entry cannot
    // hide a live effect of the same name.
    for (IconEffect* effect : IconEffectManagerList)
        if (effect && !effect->IsDestroyed() && effect->IconEffectName == v)
            return effect;
    engine::Log::Error("IconEffectManager: no icon effect named '" + std::string(v) + "'");
    return nullptr;
}

// Repeated calls return the same manager, without adding effects again.
IconEffectManager* IconEffectManager::Create(engine::Engine& engine) {
    // A second manager would only destroy itself when it wakes.
    if (IconEffectManager* existing = Instance())
        return existing;
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(engine, "IconEffectManager", kSortOrder);
    auto* manager = canvas->Object().AddComponent<IconEffectManager>();
    manager->IconEffectManagerList.push_back(
        AddEffect(&canvas->Object(), kMergeCash, "sprites/merge/Icons/cash"));
    manager->IconEffectManagerList.push_back(
        AddEffect(&canvas->Object(), kMergeCoin, "sprites/merge/Icons/coin"));
    return manager;
}

}  // namespace qb
