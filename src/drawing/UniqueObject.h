#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Canvas;
class GameObject;
class Resources;
}  // namespace engine

namespace qb {

class ImageSet;
class StageModels;

// The stage content: the canvas of the picture frame, every stage's scene objects (answer
// areas, answer lines, guides, captions) and the picture component that shows one stage.
class UniqueObject : public engine::Component {
public:
    static constexpr const char* kTemplateName = "UniqueObject";
    // The picture frame on the reference canvas (stages are drawn 1:1 inside it).
    static constexpr float kFrameX = 60.0f;
    static constexpr float kFrameY = 400.0f;
    static constexpr float kFrameSize = 960.0f;
    static constexpr int kSortOrder = 0;

    std::vector<engine::Canvas*> canvas;
    StageModels* stageModels = nullptr;
    ImageSet* imageSet = nullptr;

    // Canvases here are drawn straight onto the reference canvas; nothing to point at.
    void SetCamera(const void* /*camera*/) {}

    // Builds the content under `parent` (nullptr: a root) from the authored stage models.
    static engine::GameObject* Build(engine::GameObject* parent);
    // Registers Build as the template named kTemplateName.
    static void RegisterTemplate();
};

}  // namespace qb
