#include "analytics/ModelUserProperty.h"

#include "core/GameEvents.h"
#include "core/Models.h"
#include "engine/Engine.h"

namespace qb {

ModelUserProperty::ModelUserProperty() {
    // A record that is missing or cannot be decoded leaves the fresh one in place.
    SaveField(SAVE_KEY, Data);
    GameEvents::SetSegmentIdProvider(&ModelUserProperty::CurrentSegmentID);
}

std::string ModelUserProperty::CurrentSegmentID() {
    if (!engine::Engine::HasCurrent() || !Models::HasModel<ModelUserProperty>())
        return UserProperty::kUndefinedSegment;
    return Models::GetModel<ModelUserProperty>().Data.SegmentID;
}

}  // namespace qb
