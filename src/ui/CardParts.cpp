/*
 * Builds the shapes, labels, buttons and cards that popups are put together from. The small
 * builders set shared defaults, and the larger ones stack them in drawing order, back to front.
 * Shapes and pictures ignore taps by default, so a builder that needs them turns them on for one
 * image. A dimmed holder is made first; the card then recognises it by its color and swaps its
 * fill for bands.
 */
#include "ui/CardParts.h"

#include "ui/CardDim.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizedLabel.h"

namespace qb::card {

using engine::Color;
using engine::UiFactory;
using engine::Vec2;

engine::Image* Shape(engine::GameObject* parent, const std::string& name, Color color, Vec2 anchor,
                     Vec2 position, Vec2 size, float radius) {
    engine::Image* image = UiFactory::CreateImage(parent, name, color, {}, size);
    image->Object().Transform().Place(anchor, position, size);
    image->cornerRadius = radius;
    image->raycastTarget = false;
    return image;
}

engine::Image* Picture(engine::GameObject* parent, const std::string& name,
                       const std::string& sprite, Vec2 anchor, Vec2 at, Vec2 size) {
    engine::Image* image = UiFactory::CreateImage(parent, name, Color::White(), sprite, size);
    image->Object().Transform().Place(anchor, at, size);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// The text starts empty for the caller to fill. With wrapping off, a long text shrinks instead of
// breaking, down to half the size: 42 may go to 21.
engine::Text* Label(engine::GameObject* parent, const std::string& name, float size, Color color,
                    bool bold) {
    engine::Text* label = UiFactory::CreateText(parent, name, "", size, color);
    label->bold = bold;
    label->autoSize = true;
    label->minSize = size * 0.5f;
    label->wrap = false;
    return label;
}

engine::Text* KeyedLabel(engine::GameObject* parent, const std::string& name,
                         const std::string& key, float size, Color color, bool bold) {
    engine::Text* label = Label(parent, name, size, color, bold);
    LocalizedLabel::Keyed(*label, key);
    return label;
}

// Face and lip are equal in size, each 10 shorter than the pill and shifted 5 up or down. At a
// height of 120 both are 110 high with radius 55: the face spans -60 to 50 around the center, the
// lip -50 to 60, so 10 units of lip show below.
engine::Button* Pill(engine::GameObject* parent, const std::string& name, Vec2 anchor,
                     Vec2 position, Vec2 size, Color face, Color lip) {
    engine::GameObject* container = parent->CreateChild(name);
    container->Transform().Place(anchor, position, size);
    const float depth = 10;
    const Vec2 faceSize{size.x, size.y - depth};
    Shape(container, "shadow", lip, {0.5f, 0.5f}, {0, depth / 2}, faceSize, faceSize.y / 2);
    engine::Image* top =
        Shape(container, "face", face, {0.5f, 0.5f}, {0, -depth / 2}, faceSize, faceSize.y / 2);
    // The face alone takes the taps. ClosePill looks this child up by the name "face", so the two
    // must change together.
    top->raycastTarget = true;
    auto* button = container->AddComponent<engine::Button>();
    button->targetGraphic = top;
    return button;
}

// The color doubles as a mark: DimAroundCard compares it with kDim, so a holder recolored before
// Card runs keeps its plain fill.
engine::GameObject* DimmedHolder(engine::GameObject* parent, const std::string& name) {
    engine::Image* dim = UiFactory::CreateImage(parent, name, kDim);
    dim->Object().Transform().Stretch();
    dim->raycastTarget = true;
    return &dim->Object();
}

namespace {

// A popup's dim as bands around its card (CardDim), when the holder is a dimmed holder; the
// holder keeps its full-screen rectangle, clear, to catch the taps.
void DimAroundCard(engine::GameObject* holder, engine::GameObject* card, float radius) {
    auto* dim = holder->GetComponent<engine::Image>();
    if (!dim || !(dim->color == kDim))
        return;
    dim->color = Color::Clear();
    auto* bands = holder->AddComponent<CardDim>();
    bands->card = card;
    bands->radius = radius;
    // Fields and names are paired by index, so both arrays must keep the same order.
    engine::Image** slots[] = {&bands->top, &bands->bottom, &bands->left, &bands->right};
    const char* names[] = {"dimTop", "dimBottom", "dimLeft", "dimRight"};
    for (int i = 0; i < 4; ++i) {
        *slots[i] = UiFactory::CreateImage(holder, names[i], kDim);
        (*slots[i])->Object().SetSiblingIndex(0);  // under the shadow and the card
    }
    // The band fields were still null when the component was added, so a layout made then reached
    // no band. This one sizes them before the first Update.
    bands->CoverAll();
}

}  // namespace

engine::GameObject* Card(engine::GameObject* holder, Vec2 cardSize) {
    // The shadow shows only as a band under the card's lower edge, so only that strip is drawn:
    // a card-sized translucent fill under an opaque card costs a blend of every pixel for
    // nothing. The strip is tall enough for its upper corners to stay hidden under the card.
    const float shadowHeight = 64 * 3;
    // The offset puts the strip's lower edge 14 below the card's. For a card 1000 high the center
    // is at 418, so the strip spans 322 to 514 while the card ends at 500.
    Shape(holder, "cardShadow", kInk.WithAlpha(0.18f), {0.5f, 0.5f},
          {0, 14 + (cardSize.y - shadowHeight) / 2}, {cardSize.x, shadowHeight}, 64);
    engine::Image* card = Shape(holder, "Card", kCard, {0.5f, 0.5f}, {0, 0}, cardSize, 64);
    // Stops taps on the card from reaching the holder behind it.
    card->raycastTarget = true;
    // The card and what it holds sit still between taps: drawn once, then copied.
    card->Object().AddComponent<engine::CachedLayer>();
    Shape(&card->Object(), "cardEdge", kCardEdge, {0.5f, 0.5f}, {0, 0}, cardSize - Vec2{28, 28},
          50);
    Shape(&card->Object(), "cardFace", kCard, {0.5f, 0.5f}, {0, 0}, cardSize - Vec2{40, 40}, 44);
    // Must match the card's corner radius; a smaller value would leave undimmed gaps at the
    // rounded corners.
    DimAroundCard(holder, &card->Object(), 64);
    return &card->Object();
}

engine::Button* TextLink(engine::GameObject* parent, const std::string& name,
                         const std::string& key, float y) {
    engine::GameObject* object = parent->CreateChild(name);
    object->Transform().Place({0.5f, 0.0f}, {0, y}, {320, 80});
    // Invisible, but it gives the link a tap area of 320 by 80 however short its text is.
    engine::Image* hit = Shape(object, "hit", Color::Clear(), {0.5f, 0.5f}, {0, 0}, {320, 80}, 0);
    hit->raycastTarget = true;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = hit;
    KeyedLabel(object, "Label", key, 42, kSoftInk)->Object().Transform().Stretch();
    return button;
}

engine::Button* ClosePill(engine::GameObject* card, const std::string& name, float y) {
    const Vec2 size{360, 120};
    engine::Button* close = Pill(card, name, {0.5f, 0.0f}, {0, y}, size, kGreen, kGreenLip);
    // Placed in the face rather than the whole pill, so the text centers on the raised part. The
    // margins leave it 300 of the 360 width.
    KeyedLabel(close->Object().Find("face"), "Label", "close", 50, Color::White())
        ->Object()
        .Transform()
        .Stretch(30, 0, 30, 0);
    return close;
}

}  // namespace qb::card
