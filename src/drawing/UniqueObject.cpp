/*
 * Builds the object tree of the stage content: frame, captions, picture and drawing surface, with
 * a set of hidden objects for each stage model. Build loads the models, creates the parts and
 * stores pointers to them in the components that use them, while AddStage writes each stage's
 * objects back into its model. RegisterTemplate offers Build to the prefab store under a name, and
 * UniqueManager makes its copy through that store. The order of creation matters, because later
 * siblings are drawn over earlier ones.
 */
#include "drawing/UniqueObject.h"

#include "drawing/FingerNav.h"
#include "drawing/ImageSet.h"
#include "drawing/LayerNo.h"
#include "drawing/LineDrawer.h"
#include "drawing/PathGenerator.h"
#include "drawing/StageCaption.h"
#include "drawing/StageModels.h"
#include "drawing/StrokeEcho.h"
#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace qb {
namespace {

// Used for both the captions and the live stroke, so a change here recolours the two together.
constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kHintLine = engine::Color::Hex(0xF08A5D, 0.85f);
constexpr engine::Color kCard = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kShadow = engine::Color::Hex(0xE9C9AE);

// Fills its parent and is no raycast target, so it does not take a press meant for the drawing
// surface.
engine::Image* Picture(engine::GameObject* parent, const char* name) {
    engine::Image* image = engine::UiFactory::CreateImage(parent, name);
    image->Object().Transform().Stretch();
    image->raycastTarget = false;
    return image;
}

engine::GameObject* Stretched(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = parent->CreateChild(name);
    o->Transform().Stretch();
    return o;
}

// A picture-local point as a centred placement inside the picture.
void PlaceAt(engine::GameObject* o, engine::Vec2 local, engine::Vec2 size) {
    // Both anchors sit on the parent's {0, 0} corner and the pivot is the object's own middle, so
    // the middle lands exactly on the local point.
    engine::RectTransform& t = o->Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = local;
    t.sizeDelta = size;
}

void AddFrame(engine::GameObject* root) {
    // The card reaches past the picture by this much on each side: 960 + 2 * 14 makes it 988 wide
    // and high.
    const float pad = 14.0f;
    // Made before the card so that the card covers it. The extra 12 on y leaves a strip of it
    // showing below.
    engine::Image* shadow = engine::UiFactory::CreateImage(root, "frameShadow", kShadow);
    shadow->Object().Transform().Place(
        {0, 0},
        {UniqueObject::kFrameX + UniqueObject::kFrameSize / 2,
         UniqueObject::kFrameY + UniqueObject::kFrameSize / 2 + 12},
        {UniqueObject::kFrameSize + 2 * pad, UniqueObject::kFrameSize + 2 * pad});
    shadow->cornerRadius = 44;
    shadow->raycastTarget = false;
    engine::Image* card = engine::UiFactory::CreateImage(root, "frame", kCard);
    card->Object().Transform().Place(
        {0, 0},
        {UniqueObject::kFrameX + UniqueObject::kFrameSize / 2,
         UniqueObject::kFrameY + UniqueObject::kFrameSize / 2},
        {UniqueObject::kFrameSize + 2 * pad, UniqueObject::kFrameSize + 2 * pad});
    card->cornerRadius = 44;
    card->raycastTarget = false;
}

engine::ParticleBurst* AddDust(engine::GameObject* surface) {
    // Fills the surface just as the drawn line's object does, so both work in the same
    // coordinates.
    engine::GameObject* dust = Stretched(surface, "dustEff");
    auto* burst = dust->AddComponent<engine::ParticleBurst>();
    burst->speedMin = 30;
    burst->speedMax = 110;
    burst->gravity = -40;
    burst->drag = 2.0f;
    burst->lifetimeMin = 0.25f;
    burst->lifetimeMax = 0.55f;
    burst->sizeMin = 5;
    burst->sizeMax = 11;
    burst->palette = {engine::Color::Hex(0xC9B8A6, 0.8f), engine::Color::Hex(0xE5D6C5, 0.8f)};
    burst->maxParticles = 400;
    return burst;
}

engine::GameObject* AddPencil(engine::GameObject* surface) {
    engine::Image* pencil = engine::UiFactory::CreateImage(
        surface, "drawPencil", engine::Color::White(), "sprites/drawing/pencil", {96, 96});
    pencil->raycastTarget = false;
    // The tip is the picture's bottom-left corner: it sits on the finger's point.
    pencil->Object().Transform().pivot = {0.0f, 1.0f};
    return &pencil->Object();
}

engine::GameObject* AddNav(engine::GameObject* holder, engine::Vec2 at) {
    engine::GameObject* nav = holder->CreateChild("nav");
    PlaceAt(nav, at, {10, 10});
    auto* finger = engine::UiFactory::CreateImage(nav, "finger", engine::Color::White(),
                                                  "sprites/drawing/finger", {110, 110});
    finger->raycastTarget = false;
    // The fingertip (top-left of the picture) marks the point it circles.
    finger->Object().Transform().pivot = {0.22f, 0.06f};
    nav->AddComponent<FingerNav>()->finger = &finger->Object();
    return nav;
}

// A caption in the device's language (StageCaption): Chinese and Japanese devices read both
// captions in their own language, the other devices in the language of the keyed texts.
engine::GameObject* AddCaption(engine::GameObject* holder, const char* name,
                               const CaptionTexts& texts) {
    engine::Text* caption = engine::UiFactory::CreateText(
        holder, name, texts.In(CurrentCaptionLanguage()), StageCaption::kFontSize, kInk);
    caption->Object().Transform().Stretch();
    caption->autoSize = true;
    caption->minSize = StageCaption::kMinFontSize;
    caption->bold = StageCaption::kBold;
    caption->font = CaptionFont(CurrentCaptionLanguage());
    // Hands over the texts of every language; the Text above was given only the one for the
    // current language.
    caption->Object().AddComponent<StageCaption>()->SetTexts(texts);
    return &caption->Object();
}

// Every object of one stage, hidden until the picture shows that stage.
void AddStage(ImageSetModel& model, engine::GameObject* surface, engine::GameObject* captions) {
    // The same key names the stage's holder on the surface and its holder among the captions.
    const std::string key = "stage_" + PathGenerator::D3(model.Id);
    engine::GameObject* holder = Stretched(surface, key);

    engine::GameObject* area = Stretched(holder, "answerArea");
    for (std::size_t i = 0; i < model.answerRects.size(); ++i) {
        const engine::Rect& r = model.answerRects[i];
        // Fully transparent, so the player does not see the answer, yet still a raycast target
        // that a press can hit.
        engine::Image* rect = engine::UiFactory::CreateImage(area, "rect_" + std::to_string(i),
                                                             engine::Color{0, 0, 0, 0});
        // The pivot is the corner here, not the middle as in PlaceAt, because a Rect gives a
        // corner and a size: {100, 200, 50, 60} covers x 100 to 150 and y 200 to 260.
        engine::RectTransform& t = rect->Object().Transform();
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.w, r.h};
        rect->raycastTarget = true;
    }
    // Set after the loop so that the recursive call reaches the rectangles as well.
    area->SetLayerRecursive(LayerNo::CORRECT_AREA);
    area->SetActive(false);
    // The model is a reference into the StageModels list, so the pointer is kept there. A copy of
    // the model taken before this point would lack it.
    model.AnswerArea = area;

    engine::GameObject* lineObject = Stretched(holder, "answerLine");
    auto* line = lineObject->AddComponent<engine::LineRenderer>();
    // The line's object fills the picture, so the authored points are used as they are, without
    // scaling.
    line->SetPoints(model.answerLinePoints);
    line->width = 18.0f;
    line->color = kHintLine;
    lineObject->SetActive(false);
    model.AnswerLine = line;

    // The guide is optional: a stage without a navPoint gets no nav object, and its Nav is left as
    // it was.
    if (model.navPoint) {
        model.Nav = AddNav(holder, *model.navPoint);
        model.Nav->SetActive(false);
    }

    // Captions hang under the separate captions object, so that box sets their place and not the
    // picture. Hiding a stage's holder on the surface therefore does not hide its captions.
    engine::GameObject* captionHolder = Stretched(captions, key);
    model.TelopBefore = AddCaption(captionHolder, "telopBefore", model.telopBeforeTexts);
    model.TelopAfter = AddCaption(captionHolder, "telopAfter", model.telopAfterTexts);
    model.TelopBefore->SetActive(false);
    model.TelopAfter->SetActive(false);
}

}  // namespace

// A null parent makes a root object. The returned object itself carries the UniqueObject
// component, which UniqueManager looks for on its copy.
engine::GameObject* UniqueObject::Build(engine::GameObject* parent) {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* root =
        parent ? parent->CreateChild(kTemplateName) : engine.CreateObject(kTemplateName);
    root->SetLayer(LayerNo::UI);
    root->Transform().Stretch();
    auto* rootCanvas = root->AddComponent<engine::Canvas>();
    rootCanvas->sortOrder = kSortOrder;
    rootCanvas->overrideSorting = true;
    auto* content = root->AddComponent<UniqueObject>();
    content->canvas.push_back(rootCanvas);
    content->stageModels = root->AddComponent<StageModels>();
    // Has to come before the stage loop below, which walks this list and stores object pointers in
    // it. Loading the list again afterwards would lose those pointers.
    content->stageModels->imageSetModels = StageModels::LoadFromAssets(engine.Assets());

    AddFrame(root);
    engine::GameObject* captions = root->CreateChild("captions");
    captions->Transform().Place({0, 0}, {kFrameX + kFrameSize / 2, 318},
                                {StageCaption::kBoxWidth, StageCaption::kBoxHeight});

    engine::GameObject* picture = root->CreateChild("picture");
    // The middle lands on {60 + 480, 400 + 480} = {540, 880}, so the picture spans x 60 to 1020
    // and y 400 to 1360.
    picture->Transform().Place({0, 0}, {kFrameX + kFrameSize / 2, kFrameY + kFrameSize / 2},
                               {kFrameSize, kFrameSize});
    auto* imageSet = picture->AddComponent<ImageSet>();
    imageSet->imgBefore = Picture(picture, "imgBefore");
    imageSet->imgAfter = Picture(picture, "imgAfter");
    imageSet->imgAfter->Object().SetActive(false);
    imageSet->_gifParent = Stretched(picture, "gifParent");
    content->imageSet = imageSet;

    // The surface takes the strokes; the answer areas inside it are hit first and pass the
    // press, drag and release up to it.
    engine::Image* surface =
        engine::UiFactory::CreateImage(picture, "drawSurface", engine::Color{1, 1, 1, 0});
    surface->Object().Transform().Stretch();
    // The surface has an alpha of 0 and the pictures under it take no presses, so without this
    // flag a stroke that starts outside the answer areas would find no target in the picture.
    surface->raycastTarget = true;
    surface->Object().SetLayer(LayerNo::DRAWABLE);
    // Runs before the echo, line, dust and pencil are made, so the stage objects lie beneath them.
    for (ImageSetModel& model : content->stageModels->imageSetModels)
        AddStage(model, &surface->Object(), captions);

    // The lifted stroke's echo, made before the live line so a new stroke draws over it.
    engine::GameObject* echoObject = Stretched(&surface->Object(), "strokeEcho");
    auto* echo = echoObject->AddComponent<StrokeEcho>();
    // Sits on the echo's own object, so the line shakes along when StrokeEcho moves its transform.
    echo->_line = echoObject->AddComponent<engine::LineRenderer>();
    engine::GameObject* lineObject = Stretched(&surface->Object(), "drawLine");
    auto* stroke = lineObject->AddComponent<engine::LineRenderer>();
    stroke->width = 14.0f;
    stroke->color = kInk;
    auto* drawer = surface->Object().AddComponent<LineDrawer>();
    drawer->_lineRenderer = stroke;
    drawer->_echo = echo;
    drawer->_dustEff = AddDust(&surface->Object());
    // Made last so that the pencil lies over the line and the dust.
    drawer->_drawPencil = AddPencil(&surface->Object());
    drawer->_drawPencil->SetActive(false);
    return root;
}

// Has to run before UniqueManager::Start asks for the template. The name matches the default of
// UniqueSetting's uniqueObject; a settings file that names another template needs that one
// registered instead.
void UniqueObject::RegisterTemplate() {
    engine::Engine::Current().Prefabs().Register(
        kTemplateName, [](engine::GameObject* parent) { return Build(parent); });
}

}  // namespace qb
