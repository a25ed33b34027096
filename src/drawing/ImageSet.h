#pragma once

#include <cstdint>

#include "drawing/ImageSetModel.h"
#include "drawing/PathGenerator.h"
#include "drawing/RangeFloat.h"
#include "engine/Component.h"
#include "engine/observable/Subscription.h"

namespace engine {
class GameObject;
class Image;
class LineRenderer;
}  // namespace engine

namespace qb {

class RemoteConfigDataStoreBase;

// The stage picture: the before and after sprites, the captions, the answer area, the hint's
// answer line, the navigation guide and the optional looping animations of the current stage.
class ImageSet : public engine::Component {
public:
    static constexpr const char* GIFS_DIRECTORY_PATH = PathGenerator::GIFS_DIRECTORY_PATH;
    static constexpr const char* GIF_BEFORE_FOOT = PathGenerator::GIF_BEFORE_FOOT;
    static constexpr const char* GIF_AFTER_FOOT = PathGenerator::GIF_AFTER_FOOT;
    static constexpr const char* MAIN_SPRITES_DIRECTORY_PATH =
        PathGenerator::MAIN_SPRITES_DIRECTORY_PATH;
    static constexpr const char* MAIN_SPRITE_BEFORE_FOOT = PathGenerator::MAIN_SPRITE_BEFORE_FOOT;
    static constexpr const char* MAIN_SPRITE_AFTER_FOOT = PathGenerator::MAIN_SPRITE_AFTER_FOOT;

    int Id = 0;
    engine::Image* imgBefore = nullptr;
    engine::Image* imgAfter = nullptr;
    engine::GameObject* telopBefore = nullptr;
    engine::GameObject* telopAfter = nullptr;
    engine::LineRenderer* _answerLine = nullptr;
    engine::GameObject* _navigation = nullptr;
    engine::GameObject* _gifParent = nullptr;
    RangeFloat DistanceRange;
    RangeFloat WidthRange;
    RangeFloat HeightRange;
    engine::GameObject* _successArea = nullptr;
    // The stage controller's debug mode shows both animations whatever the remote flags say.
    bool debugMode = false;

    static std::string GetPathOfMainSpritesBefore(int id) {
        return PathGenerator::GetPathOfMainSpritesBefore(id);
    }
    static std::string GetPathOfMainSpritesAfter(int id) {
        return PathGenerator::GetPathOfMainSpritesAfter(id);
    }
    static std::string GetPathOfGifBefore(int id) { return PathGenerator::GetPathOfGifBefore(id); }
    static std::string GetPathOfGifAfter(int id) { return PathGenerator::GetPathOfGifAfter(id); }

    void Init(const ImageSetModel& model);
    void ClearCurrent();
    void SetImageAfter();
    void ShowAnswerLine();
    void SetNavigationActiveIfNeed(bool isActive);
    // Asks for stage `id`'s two pictures to be rasterised ahead, at the size they show here.
    void PrefetchPictures(int id) const;
    ImageSetModel GetModel() const;
    engine::GameObject* GetGifAniBefore() const { return _gifAniBefore; }
    engine::GameObject* GetGifAniAfter() const { return _gifAniAfter; }
    bool IsCleared() const { return _isCleared; }
    const std::string& Title() const { return title_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* CreateAnimation(const std::string& path);
    void OnRemoteFetched();
    static void SetActive(engine::GameObject* object, bool active);

    engine::GameObject* _gifAniBefore = nullptr;
    engine::GameObject* _gifAniAfter = nullptr;
    bool _isCleared = false;
    std::string title_;
    ImageSetModel current_;
    engine::Subscription fetchSubscription_;
};

}  // namespace qb
