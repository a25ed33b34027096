/*
 * Shows one stage at a time in its unsolved or solved look. `Init` clears the previous stage,
 * adopts the scene objects of the new model and shows the before side; `SetImageAfter` swaps to
 * the after side. `_isCleared` records which side is up, and a remote-config fetch reads it to
 * decide which animation may show. The animations are created and destroyed here, while the
 * model's objects are only switched on and off.
 */
#include "drawing/ImageSet.h"

#include "config/RemoteConfigDataStoreBase.h"
#include "drawing/StageRemoteValues.h"
#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritePrefetch.h"

namespace qb {

// Accepts null and destroyed objects, so callers can pass optional parts of a stage unchecked.
void ImageSet::SetActive(engine::GameObject* object, bool active) {
    if (object && !object->IsDestroyed())
        object->SetActive(active);
}

void ImageSet::Awake() {
    // The store is long-lived, but a test may have destroyed it first.
    if (RemoteConfigDataStoreBase* source = RemoteConfigDataStoreBase::Instance())
        fetchSubscription_ = source->OnFetched.Subscribe([this] {
            // The flags are applied a frame later, not inside the store's notification.
            engine::Engine::Current().Routines().NextFrame([this] { OnRemoteFetched(); },
                                                           &Object());
        });
}

void ImageSet::OnDestroy() {
    // The subscribed callback captures `this`, so it must not outlive the component.
    fetchSubscription_.Dispose();
}

void ImageSet::OnRemoteFetched() {
    // Animations are built only in `Init`. A flag fetched later can show or hide one that exists
    // but does not create one.
    if (_gifAniBefore)
        SetActive(_gifAniBefore, StageRemoteValues::IsGifAniBeforeActive() && !_isCleared);
    if (_gifAniAfter)
        SetActive(_gifAniAfter, StageRemoteValues::IsGifAniAfterActive() && _isCleared);
}

void ImageSet::ClearCurrent() {
    _isCleared = false;
    SetActive(_navigation, false);
    SetActive(telopBefore, false);
    SetActive(telopAfter, false);
    if (_answerLine)
        SetActive(&_answerLine->Object(), false);
    SetActive(_successArea, false);
    auto& engine = engine::Engine::Current();
    // Walks over the addresses of the two members, so that setting `*gif` to null resets the
    // member itself and not a copy.
    for (engine::GameObject** gif : {&_gifAniBefore, &_gifAniAfter}) {
        if (*gif && !(*gif)->IsDestroyed())
            engine.Destroy(*gif);
        *gif = nullptr;
    }
}

engine::GameObject* ImageSet::CreateAnimation(const std::string& path) {
    auto& prefabs = engine::Engine::Current().Prefabs();
    // A stage without an authored animation simply has none.
    if (!prefabs.Has(path))
        return nullptr;
    return prefabs.Instantiate(path, _gifParent ? _gifParent : &Object());
}

void ImageSet::Init(const ImageSetModel& model) {
    // Must run before the fields below are overwritten: it hides the previous stage's objects
    // through the old pointers, which are lost afterwards.
    ClearCurrent();
    if (model.AnswerArea)
        for (engine::Image* area : model.AnswerArea->GetComponentsInChildren<engine::Image>(true))
            area->color = engine::Color{0, 0, 0, 0};  // invisible, still a raycast target
    Id = model.Id;
    title_ = model.title;
    if (imgBefore)
        imgBefore->sprite = GetPathOfMainSpritesBefore(Id);
    if (imgAfter)
        imgAfter->sprite = GetPathOfMainSpritesAfter(Id);
    telopBefore = model.TelopBefore;
    telopAfter = model.TelopAfter;
    _answerLine = model.AnswerLine;
    _navigation = model.Nav;
    _successArea = model.AnswerArea;
    DistanceRange = model.DistanceRange;
    WidthRange = model.WidthRange;
    HeightRange = model.HeightRange;
    current_ = model;

    const bool beforeOn = StageRemoteValues::IsGifAniBeforeActive();
    const bool afterOn = StageRemoteValues::IsGifAniAfterActive();
    // The flag is tested before the template is instantiated, so a stage whose flag is off carries
    // no animation object.
    if (beforeOn)
        _gifAniBefore = CreateAnimation(GetPathOfGifBefore(Id));
    if (afterOn)
        _gifAniAfter = CreateAnimation(GetPathOfGifAfter(Id));

    SetActive(_successArea, true);
    if (imgBefore)
        SetActive(&imgBefore->Object(), true);
    SetActive(telopBefore, true);
    if (imgAfter)
        SetActive(&imgAfter->Object(), false);
    SetActive(telopAfter, false);
    if (_gifAniBefore)
        SetActive(_gifAniBefore, beforeOn || debugMode);
    // The after-animation waits for the solved picture.
    if (_gifAniAfter)
        SetActive(_gifAniAfter, false);
}

void ImageSet::SetImageAfter() {
    // Stays true until the next `ClearCurrent`, so a config fetch arriving after the solve brings
    // up the after-animation and keeps the before one hidden.
    _isCleared = true;
    if (imgBefore)
        SetActive(&imgBefore->Object(), false);
    if (imgAfter)
        SetActive(&imgAfter->Object(), true);
    SetActive(telopBefore, false);
    SetActive(telopAfter, true);
    if (_answerLine)
        SetActive(&_answerLine->Object(), false);
    SetActive(_navigation, false);
    SetActive(_gifAniBefore, false);
    if (_gifAniAfter)
        SetActive(_gifAniAfter, StageRemoteValues::IsGifAniAfterActive() || debugMode);
}

void ImageSet::ShowAnswerLine() {
    if (_answerLine)
        SetActive(&_answerLine->Object(), true);
}

void ImageSet::PrefetchPictures(int id) const {
    auto hint = [](const engine::Image* image, const std::string& sprite) {
        if (!image || image->IsDestroyed())
            return;
        // The size comes from the image's present place on screen, so the layout should be settled
        // before this is called.
        const engine::Rect box = image->Object().Transform().ScreenRect();
        engine::SpritePrefetch::Sprite(sprite, {box.w, box.h}, image->preserveAspect);
    };
    hint(imgBefore, GetPathOfMainSpritesBefore(id));
    hint(imgAfter, GetPathOfMainSpritesAfter(id));
}

void ImageSet::SetNavigationActiveIfNeed(bool isActive) {
    SetActive(_navigation, isActive);
}

ImageSetModel ImageSet::GetModel() const {
    // The copy supplies what has no field of its own here, such as the title, caption texts and
    // answer rectangles; the public fields, which may have changed since `Init`, then overwrite
    // their counterparts.
    ImageSetModel m = current_;
    m.Id = Id;
    m.TelopBefore = telopBefore;
    m.TelopAfter = telopAfter;
    m.AnswerLine = _answerLine;
    m.Nav = _navigation;
    m.AnswerArea = _successArea;
    m.DistanceRange = DistanceRange;
    m.WidthRange = WidthRange;
    m.HeightRange = HeightRange;
    return m;
}

}  // namespace qb
