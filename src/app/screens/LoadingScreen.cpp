/*
 * Puts together the first scene's objects and hands them to a qb::LoadSceneScript through its
 * fields. Build makes two canvases, a cached backdrop and the screen proper, then lays labels,
 * progress bar and Start button on the second through the file-local helpers. Label positions are
 * centres measured down from the top of the canvas. Build only sets the starting state: it returns
 * with the bar and the button inactive.
 */
#include "app/screens/LoadingScreen.h"

#include "app/screens/BootBackdrop.h"
#include "core/LoadSceneScript.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizationText.h"
#include "localization/LocalizedLabel.h"

namespace app {
namespace {

constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kSoftInk = engine::Color::Hex(0x8A6A55);
// The same orange as the flourish in BootBackdrop, which has its own copy of the value; changing
// one leaves the other behind.
constexpr engine::Color kAccent = engine::Color::Hex(0xF08A5D);
constexpr engine::Color kAccentShadow = engine::Color::Hex(0xC9663D);
constexpr engine::Color kTrack = engine::Color::Hex(0xF6D9C3);

engine::Text* AddLabel(engine::GameObject* parent, const char* name, const char* text, float y,
                       float height, float size, engine::Color colour, bool bold) {
    engine::Text* label = engine::UiFactory::CreateText(parent, name, text, size, colour);
    label->Object().Transform().Place({0.5f, 0.0f}, {0, y}, {1000, height});
    label->bold = bold;
    return label;
}

// Track and fill; returns the frame (whole bar) and sets `fill`.
engine::GameObject* AddProgressBar(engine::GameObject* root, engine::Image*& fill) {
    engine::Image* track =
        engine::UiFactory::CreateImage(root, "progressBar", kTrack, {}, {640, 44});
    track->Object().Transform().Place({0.5f, 0.0f}, {0, 1330}, {640, 44});
    track->cornerRadius = 22;
    track->raycastTarget = false;
    fill = engine::UiFactory::CreateImage(&track->Object(), "fill", kAccent, {}, {640, 44});
    // Six in from each edge leaves the fill 32 high inside the 44 high track, so its radius of 16
    // (22 - 6) keeps the round ends parallel to the track's.
    fill->Object().Transform().Stretch(6, 6, 6, 6);
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    fill->cornerRadius = 16;
    fill->raycastTarget = false;
    return &track->Object();
}

// A container with a shadow and a face; the face takes the press tint.
engine::Button* AddStartButton(engine::GameObject* root) {
    engine::GameObject* container = root->CreateChild(LoadingScreen::kStartButton);
    // 182 is the face's 170 plus 12: the face is centred 85 from the top and the shadow 85 from
    // the bottom, so the shadow shows 12 below it. The button covers 1225 to 1407 and so lies over
    // the bar at 1308 to 1352; the two are not laid out to show together.
    container->Transform().Place({0.5f, 0.0f}, {0, 1316}, {560, 182});
    engine::Image* shadow =
        engine::UiFactory::CreateImage(container, "shadow", kAccentShadow, {}, {560, 170});
    shadow->Object().Transform().Place({0.5f, 1.0f}, {0, -85}, {560, 170});
    shadow->cornerRadius = 85;
    shadow->raycastTarget = false;
    engine::Image* face =
        engine::UiFactory::CreateImage(container, "face", kAccent, {}, {560, 170});
    face->Object().Transform().Place({0.5f, 0.0f}, {0, 85}, {560, 170});
    face->cornerRadius = 85;
    engine::Text* label = engine::UiFactory::CreateText(&face->Object(), "Label", "Start", 76,
                                                        engine::Color::White());
    label->bold = true;
    label->Object().Transform().Stretch(40, 0, 40, 0);
    label->wrap = false;
    using qb::LocalizationText::PLAY;
    qb::LocalizedLabel::KeyedOrChinese(*label, "start", PLAY::EN(), PLAY::CN());
    // The button sits on the container, so deactivating its object hides shadow, face and label at
    // once.
    auto* button = container->AddComponent<engine::Button>();
    button->targetGraphic = face;
    return button;
}

}  // namespace

// The returned root holds the screen only; the backdrop's canvas is not under it, so hiding the
// root leaves the backdrop in view.
engine::GameObject* LoadingScreen::Build(const char* nextScene, float adInitTimeoutSeconds) {
    engine::Engine& engine = engine::Engine::Current();
    // The backdrop has a canvas of its own below the screen's, so it fills the whole display
    // while the screen itself fits inside the device's safe area.
    engine::Canvas* back = engine::UiFactory::CreateCanvas(engine, "LoadingBackground", -10);
    engine::GameObject* backdrop = back->Object().CreateChild("background");
    backdrop->Transform().Stretch();
    backdrop->AddComponent<BootBackdrop>();
    // A hundred bands, soft dots and a translucent stroke that never move: drawn once.
    backdrop->AddComponent<engine::CachedLayer>();

    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, "LoadSceneScript");
    engine::GameObject* root = &canvas->Object();

    using namespace qb::LocalizationText;
    engine::Text* title = AddLabel(root, "title", "Quillbrook", 640, 200, 150, kInk, true);
    qb::LocalizedLabel::Pair(*title, QUILLBROOK::EN(), QUILLBROOK::CN());
    engine::Text* subtitle = AddLabel(root, "subtitle", "Draw the missing piece, merge the rest",
                                      870, 80, 44, kSoftInk, false);
    qb::LocalizedLabel::Keyed(*subtitle, "tagline");
    // Adjacent literals are joined at compile time, so QB_VERSION must be a quoted string.
    AddLabel(root, "version", "v" QB_VERSION, 1800, 60, 32, kSoftInk.WithAlpha(0.6f), false);

    engine::Image* fill = nullptr;
    engine::GameObject* bar = AddProgressBar(root, fill);
    engine::Text* loading =
        AddLabel(root, "loadingText", "Loading…", 1410, 70, 40, kSoftInk, false);
    qb::LocalizedLabel::KeyedOrChinese(*loading, "loading", LOADING::EN(), LOADING::CN());
    engine::Button* start = AddStartButton(root);

    // AddComponent returns before any of these fields is set, so the script can count on them only
    // once Build has filled them in.
    auto* script = root->AddComponent<qb::LoadSceneScript>();
    script->_firstGameSceneName = nextScene;
    script->_progressBar = fill;
    script->_progressFrame = bar;
    script->_loadingText = &loading->Object();
    script->_buttonStart = start;
    script->_hiddenObjects = {bar};
    script->adInitTimeoutSeconds = adInitTimeoutSeconds;
    bar->SetActive(false);
    start->Object().SetActive(false);
    return root;
}

}  // namespace app
