#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing/RangeFloat.h"
#include "drawing/StageCaption.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Image;
class LineRenderer;
}  // namespace engine

namespace qb {

// One authored stage: what assets/data/StageModels.json says of it (picture-local pixels,
// 0..960 with the origin at the picture's top-left) and the scene objects the stage content
// made from that (absent until the content is built).
struct ImageSetModel {
    static constexpr float kPictureSize = 960.0f;

    int Id = 0;
    std::string title;
    // The unsolved and the solved caption in every language (telopBefore, telopBeforeDE, …);
    // a language left empty reads the English.
    CaptionTexts telopBeforeTexts;
    CaptionTexts telopAfterTexts;
    std::vector<engine::Rect> answerRects;
    std::vector<engine::Vec2> answerLinePoints;
    std::optional<engine::Vec2> navPoint;
    RangeFloat DistanceRange;
    RangeFloat WidthRange;
    RangeFloat HeightRange;

    // Scene objects (not owned; they live in the stage content).
    engine::GameObject* AnswerArea = nullptr;  // holds one transparent raycast rect per area
    engine::GameObject* TelopBefore = nullptr;
    engine::GameObject* TelopAfter = nullptr;
    engine::LineRenderer* AnswerLine = nullptr;
    engine::GameObject* Nav = nullptr;
};

}  // namespace qb
