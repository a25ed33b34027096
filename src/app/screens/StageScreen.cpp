/*
 * Builds the drawing screen in code and returns its root object. StageScreen::Build makes the
 * start-up objects, then the canvases; its helpers create the widgets, store them in the
 * StageManager's fields and collect empty slots that the extras provider and the merge entry fill
 * later. The helpers depend on their order, since some find by name what an earlier one made. The
 * content manager is created last, and the sprites are prefetched a frame later.
 */
#include "app/screens/StageScreen.h"

#include <string>

#include "app/screens/BootBackdrop.h"
#include "app/screens/MergeEntry.h"
#include "app/screens/MergeScreen.h"
#include "app/screens/StageToolRow.h"
#include "app/screens/StageToolRowView.h"
#include "config/GameInit.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "drawing/DiamondAnimator.h"
#include "drawing/HintBtn.h"
#include "drawing/InitCreater.h"
#include "drawing/PresentProgress.h"
#include "drawing/StageManager.h"
#include "drawing/TotalCoinObserver.h"
#include "drawing/UniqueManager.h"
#include "engine/Engine.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpritePrefetch.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "localization/LocalizationText.h"
#include "localization/LocalizedLabel.h"
#include "merge/MergeGame.h"

namespace app {
namespace {

constexpr engine::Color kInk = engine::Color::Hex(0x4A3426);
constexpr engine::Color kPill = engine::Color::Hex(0xFFFFFF, 0.9f);
constexpr engine::Color kNext = engine::Color::Hex(0x4FA37F);
constexpr engine::Color kNextShadow = engine::Color::Hex(0x3A7F61);
constexpr engine::Color kAds = engine::Color::Hex(0xF08A5D);
constexpr engine::Color kAdsShadow = engine::Color::Hex(0xC9663D);
constexpr engine::Color kHint = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kHintShadow = engine::Color::Hex(0xE9C9AE);
constexpr engine::Color kTrack = engine::Color::Hex(0xFFFFFF, 0.6f);

// The flying coins in AddEffects start from this height too, so moving the row moves their start
// with it.
constexpr float kButtonRowY = 1620;
constexpr float kToolRowY = StageToolRow::kCentreY;

// What the helpers pass along during one Build. The manager is set before the first helper runs,
// and the slots fill up as they go; panels is the last of those the helpers set, so the slots are
// complete only after AddEffects.
struct Parts {
    qb::StageManager* manager = nullptr;
    qb::StageSlots slots;
};

void AddStartupObjects(engine::Engine& engine) {
    // Creation order is the start-up order: the creator makes the remote-config store first,
    // the registry loads the models, the boot registers services and applies remote values.
    engine.CreateObject("InitCreater")->AddComponent<qb::InitCreater>();
    engine.CreateObject("Models")->AddComponent<qb::Models>();
    engine.CreateObject("GameInit")->AddComponent<qb::GameInit>();
    engine.CreateObject("PopUpManager")->AddComponent<qb::PopUpManager>();
}

// The white tint leaves the sprite's own colours alone, and the icon takes no touches, so a press
// on it reaches the button beneath.
engine::Image* Icon(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                    engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size) {
    engine::Image* icon =
        engine::UiFactory::CreateImage(parent, name, engine::Color::White(), sprite, size);
    icon->Object().Transform().Place(anchor, at, size);
    icon->raycastTarget = false;
    return icon;
}

// Sets the text's look but not its place; the caller has to place or stretch the result.
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    float size, engine::Color colour) {
    engine::Text* label = engine::UiFactory::CreateText(parent, name, text, size, colour);
    label->bold = true;
    return label;
}

// A raised pill: a shadow under a face that takes the press tint; the button is the container.
engine::Button* PillButton(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                           engine::Vec2 size, engine::Color face, engine::Color shadow) {
    engine::GameObject* container = parent->CreateChild(name);
    container->Transform().Place({0, 0}, at, size);
    // The face stops this far above the bottom and the shadow starts this far below the top. For a
    // 160 tall pill both are 150 tall with a radius of 75, and a 10 deep edge of shadow shows
    // under the face.
    const float depth = 10;
    engine::Image* under = engine::UiFactory::CreateImage(container, "shadow", shadow);
    under->Object().Transform().Stretch(0, depth, 0, 0);
    under->cornerRadius = (size.y - depth) / 2;
    under->raycastTarget = false;
    engine::Image* top = engine::UiFactory::CreateImage(container, "face", face);
    top->Object().Transform().Stretch(0, 0, 0, depth);
    top->cornerRadius = (size.y - depth) / 2;
    auto* button = container->AddComponent<engine::Button>();
    button->targetGraphic = top;
    return button;
}

void AddTopBar(engine::GameObject* root, Parts& parts) {
    qb::StageManager* m = parts.manager;
    engine::Text* day = Label(root, "dayText", "", 76, kInk);
    day->Object().Transform().Place({0, 0}, {540, 100}, {460, 110});
    // The controller writes the label (Day 12, or 第12天 on a Chinese device).
    qb::LocalizedLabel::ChineseFont(*day);
    m->_dayText = day;

    // AddEffects finds this object and its "coinIcon" by name for the coin flight, so a new name
    // here has to be carried over there.
    engine::Image* pill = engine::UiFactory::CreateImage(root, "coinCounter", kPill);
    pill->Object().Transform().Place({0, 0}, {890, 100}, {280, 92});
    pill->cornerRadius = 46;
    pill->raycastTarget = false;
    Icon(&pill->Object(), "coinIcon", "sprites/drawing/coin", {0, 0.5f}, {50, 0}, {68, 68});
    engine::Text* amount = Label(&pill->Object(), "totalCoinText", "0", 50, kInk);
    // The icon is 68 wide around 50 and ends at 84; the amount starts at 96 and is right-aligned,
    // so a growing balance extends towards the icon.
    amount->Object().Transform().Stretch(96, 0, 28, 0);
    amount->alignH = engine::TextAlignH::Right;
    // A long balance shrinks on one line instead of breaking under itself.
    amount->wrap = false;
    amount->autoSize = true;
    amount->minSize = 28;
    m->_totalCoinText = amount;

    // An empty box that only holds the place; the button itself comes from whoever fills the
    // slots.
    engine::GameObject* list = root->CreateChild("stageListBtnSlot");
    list->Transform().Place({0, 0}, {120, 100}, {120, 120});
    parts.slots.levelListButton = list;
}

// The bar has ten steps: nine small parts and the present as the tenth. The order of
// _progressParts is the order of the steps, so the present must be added after the loop.
void AddPresentBar(engine::GameObject* root, Parts& parts) {
    engine::GameObject* bar = root->CreateChild("progress");
    bar->Transform().Place({0, 0}, {540, 212}, {700, 86});
    engine::Image* track = engine::UiFactory::CreateImage(bar, "track", kTrack);
    // With 12 off the top and bottom, the track is 62 of the bar's 86 tall, and the radius of 31
    // rounds its ends fully.
    track->Object().Transform().Stretch(0, 12, 0, 12);
    track->cornerRadius = 31;
    track->raycastTarget = false;
    engine::GameObject* row = bar->CreateChild("row");
    row->Transform().Stretch(18, 0, 8, 0);
    auto* progress = bar->AddComponent<qb::PresentProgress>();
    for (int i = 0; i < 9; ++i) {
        engine::Image* part =
            engine::UiFactory::CreateImage(row, "part_" + std::to_string(i), {}, {}, {40, 24});
        part->cornerRadius = 12;
        part->raycastTarget = false;
        progress->_progressParts.push_back(part);
    }
    engine::Image* present =
        engine::UiFactory::CreateImage(row, "present", engine::Color::Hex(0xFFF4E6), {}, {86, 86});
    present->cornerRadius = 43;
    present->raycastTarget = false;
    engine::Image* gift = Icon(&present->Object(), "goalImage", "sprites/drawing/gift",
                               {0.5f, 0.5f}, {0, 0}, {72, 72});
    progress->_progressParts.push_back(present);
    progress->_goalImage = gift;
    parts.manager->_progress = progress;
}

// Must run before AddToolRowView, which looks this button up by the name "btnHint".
void AddHint(engine::GameObject* root, Parts& parts) {
    engine::Button* button =
        PillButton(root, "btnHint", StageToolRow::kHint.Center(),
                   {StageToolRow::kHint.w, StageToolRow::kHint.h}, kHint, kHintShadow);
    engine::GameObject* face = button->Object().Find("face");
    Icon(face, "bulb", "sprites/drawing/bulb", {0, 0.5f}, {58, 0}, {76, 76});
    engine::Text* label = Label(face, "Label", "Hint", 50, kInk);
    label->Object().Transform().Stretch(96, 0, 14, 0);
    label->wrap = false;
    using qb::LocalizationText::HINT;
    qb::LocalizedLabel::KeyedOrChinese(*label, "hint", HINT::EN(), HINT::CN());
    auto* hint = button->Object().AddComponent<qb::HintBtn>();
    hint->_btnHint = button;
    // From the first paid hint on, the same video badge the inks and the ten-times button carry.
    engine::Image* badge =
        Icon(face, "hintAdBadge", "sprites/extras/ad_badge", {1, 0}, {-18, 14}, {56, 56});
    badge->Object().SetActive(false);
    hint->_adBadge = &badge->Object();
    parts.manager->_btnHint = hint;

    // The pointer that teaches the hint on level 4, under the button, tip up.
    engine::Image* head = Icon(root, "hintBtnHead", "sprites/drawing/finger", {0, 0},
                               {960, kToolRowY + 120}, {100, 100});
    // Starts hidden, like the badge; the manager holds it so that it can show the pointer when it
    // is wanted.
    head->Object().SetActive(false);
    parts.manager->_hintBtnHead = &head->Object();
}

void AddToolSlots(engine::GameObject* root, Parts& parts) {
    auto slot = [root](const char* name, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject* o = root->CreateChild(name);
        o->Transform().Place({0, 0}, at, size);
        return o;
    };
    // The tool row describes its parts as rectangles while Place takes a centre and a size, so
    // this converts between them. Taking the numbers from StageToolRow keeps the slots and the
    // row's own layout in agreement.
    auto place = [&slot](const char* name, const engine::Rect& r) {
        return slot(name, r.Center(), {r.w, r.h});
    };
    parts.slots.albumButton = place("albumBtnSlot", StageToolRow::kAlbum);
    parts.slots.roomButton = place("roomBtnSlot", StageToolRow::kRoom);
    parts.slots.inkSelector = place("inkSelectorSlot", StageToolRow::kInks);
}

// The row closes up over the parts not yet shown (the room and the inks come at their levels).
void AddToolRowView(engine::GameObject* root, const Parts& parts) {
    // The parts are stored under StageToolRow's own indices, so the order of these lines does not
    // matter. The slots and the hint button must exist already; run earlier, this would store
    // nothing for them.
    auto* row = root->AddComponent<StageToolRowView>();
    row->parts[StageToolRow::Album] = parts.slots.albumButton;
    row->parts[StageToolRow::Room] = parts.slots.roomButton;
    row->parts[StageToolRow::Inks] = parts.slots.inkSelector;
    row->parts[StageToolRow::Hint] = root->Find("btnHint");
}

// Both buttons are built hidden and handed to the manager, which decides when a finished level
// shows them.
void AddNextButtons(engine::GameObject* root, Parts& parts) {
    qb::StageManager* m = parts.manager;
    engine::Button* next =
        PillButton(root, "btnNext", {540, kButtonRowY}, {460, 160}, kNext, kNextShadow);
    engine::GameObject* face = next->Object().Find("face");
    engine::Text* label = Label(face, "Label", "Next", 64, engine::Color::White());
    // The 190 kept free on the right is for the coin and the amount. On the 460 wide face the
    // caption ends at 270, the coin spans 282 to 338 and the amount follows up to 438.
    label->Object().Transform().Stretch(36, 0, 190, 0);
    label->wrap = false;
    qb::LocalizedLabel::Keyed(*label, "next");
    Icon(face, "coinIcon", "sprites/drawing/coin", {1, 0.5f}, {-150, 0}, {56, 56});
    engine::Text* add = Label(face, "addCoinText", "+ 10", 44, engine::Color::White());
    add->Object().Transform().Place({1, 0.5f}, {-72, 0}, {100, 80});
    add->wrap = false;
    add->autoSize = true;
    add->minSize = 28;
    m->_btnNext = next;
    m->_addCoinText = add;
    // Where the next button goes when the ads button stands beside it. At 300 it spans 70 to 530,
    // and the ads button spans 560 to 1000, so 30 stays free between them; at its first place,
    // 540, it would reach 770 and overlap.
    m->nextLevelAdsButtonPos = {300, kButtonRowY};
    next->Object().SetActive(false);

    engine::Button* ads =
        PillButton(root, "btnNextAds", {780, kButtonRowY}, {440, 160}, kAds, kAdsShadow);
    engine::GameObject* adsFace = ads->Object().Find("face");
    Icon(adsFace, "video", "sprites/drawing/video", {0, 0.5f}, {70, 0}, {80, 64});
    engine::Image* coin =
        Icon(adsFace, "coinIcon", "sprites/drawing/coin", {0.5f, 0.5f}, {-10, 0}, {60, 60});
    engine::Text* adsLabel = Label(adsFace, "Label", "+ 100", 54, engine::Color::White());
    // The coin is 60 wide around 210 on the 440 wide face, so the label starts at 240, right where
    // the coin ends.
    adsLabel->Object().Transform().Stretch(240, 0, 20, 0);
    adsLabel->alignH = engine::TextAlignH::Left;
    m->_btnNextAds = ads;
    m->nextAdsDiamondImage = &coin->Object();
    ads->Object().SetActive(false);
}

// Needs AddTopBar and AddNextButtons to have run, since the coins fly between what those two
// place. The effects get a canvas of their own at order 20, above the screen's 5, so confetti and
// coins pass over the buttons.
void AddEffects(engine::Engine& engine, Parts& parts) {
    engine::Canvas* fx = engine::UiFactory::CreateCanvas(engine, "StageEffects", 20);
    engine::GameObject* root = &fx->Object();
    // The two bursts mirror each other: 150 and 930 lie equally far from the centre line at 540,
    // and the angles are 25 to either side of -90.
    for (auto [name, x, angle] : {std::tuple{"cracker_left", 150.0f, -65.0f},
                                  std::tuple{"cracker_right", 930.0f, -115.0f}}) {
        engine::GameObject* o = root->CreateChild(name);
        o->Transform().Place({0, 0}, {x, 1330}, {10, 10});
        auto* burst = o->AddComponent<engine::ParticleBurst>();
        burst->shapes = {engine::ParticleShape::Confetti};
        burst->palette = {engine::Color::Hex(0xF08A5D), engine::Color::Hex(0xF5B841),
                          engine::Color::Hex(0x4FA37F), engine::Color::Hex(0x6FA8DC),
                          engine::Color::Hex(0xE86F9A)};
        burst->angle = angle;
        burst->spread = 40;
        burst->speedMin = 1100;
        burst->speedMax = 1900;
        burst->gravity = 1500;
        burst->drag = 0.6f;
        burst->lifetimeMin = 1.2f;
        burst->lifetimeMax = 2.0f;
        burst->sizeMin = 18;
        burst->sizeMax = 30;
        burst->emitCount = 70;
        // Nothing is emitted here; the bursts are only set up and kept for the manager to fire.
        parts.manager->_crackers.push_back(burst);
    }
    // Flying coins start at the next button's coin and land on the counter's coin.
    engine::GameObject* anim = root->CreateChild("dAnim");
    anim->Transform().Stretch();
    auto* diamonds = anim->AddComponent<qb::DiamondAnimator>();
    // The 5 taken off the row's height follows the pill's raised face, whose centre lies half of
    // the 10 deep edge above the button's own.
    engine::Image* from = Icon(root, "coinFrom", "sprites/drawing/coin", {0, 0},
                               {540 + 220 - 150, kButtonRowY - 5}, {56, 56});
    from->Object().SetActive(false);  // a start point and the look of a coin, not shown itself
    diamonds->From = &from->Object();
    // By now three icons under the manager are named "coinIcon": the counter's, the next button's
    // and the ads button's. The search has to meet the counter's first, which is the one created
    // first.
    diamonds->Target = parts.manager->Object().FindDeep("coinIcon");
    diamonds->Counter = parts.manager->Object().FindDeep("coinCounter");
    parts.manager->_dAnim = diamonds;

    // Created after the crackers and the coin animation, so what is put in it is drawn above them.
    engine::GameObject* panels = root->CreateChild("panels");
    panels->Transform().Stretch();
    parts.slots.panels = panels;
}

}  // namespace

// The order of the steps is part of the design: start-up objects, canvases, widgets, extras, the
// merge mode, then the content. An empty extras provider is allowed; its slots then simply stay
// empty.
engine::GameObject* StageScreen::Build(const ExtrasProvider& extras) {
    engine::Engine& engine = engine::Engine::Current();
    AddStartupObjects(engine);
    engine.CreateObject("TotalCoinObserver")->AddComponent<qb::TotalCoinObserver>();

    // The last argument sets the drawing order: the background at -10, the screen at 5 and the
    // effects at 20, whichever is created first.
    engine::Canvas* back = engine::UiFactory::CreateCanvas(engine, "StageBackground", -10);
    engine::GameObject* backdrop = back->Object().CreateChild("background");
    backdrop->Transform().Stretch();
    backdrop->AddComponent<BootBackdrop>();
    backdrop->AddComponent<engine::CachedLayer>();

    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, "StageManager", 5);
    engine::GameObject* root = &canvas->Object();
    Parts parts;
    // The manager is added before any widget because the helpers write straight into its fields.
    parts.manager = root->AddComponent<qb::StageManager>();
    parts.slots.screen = root;
    AddTopBar(root, parts);
    AddPresentBar(root, parts);
    AddToolSlots(root, parts);
    AddHint(root, parts);
    AddToolRowView(root, parts);
    AddNextButtons(root, parts);
    AddEffects(engine, parts);
    if (extras)
        parts.manager->SetExtras(extras(parts.slots));
    // The merge mode: its screen over this one, its button (left of the present bar, across
    // from the settings gear) and its entry popup here.
    engine::GameObject* mergeSlot = root->CreateChild("mergeBtnSlot");
    mergeSlot->Transform().Place({0, 0}, {88, 214}, {92, 92});
    // The merge screen is built before its entry, which takes the finished screen as an argument
    // along with the panels slot that AddEffects made.
    qb::MergeGame* merge = MergeScreen::Build(engine);
    MergeEntry::Build(mergeSlot, parts.slots.panels, merge);

    // The content comes last: its manager hands it to the controller when it starts.
    engine::GameObject* content = engine.CreateObject("UniqueManager");
    content->Transform().Stretch();
    // The stage manager is set right after the component is added, so it is in place by the time
    // the component starts and uses it.
    content->AddComponent<qb::UniqueManager>()->stageManager = parts.manager;
    // The screen's icons and its popups' pictures are rasterised on the renderer's workers
    // ahead of the frames that show them. Asked once the screen has been laid out (the safe
    // area and the layout groups set the sizes the sprites are drawn at).
    engine::GameObject* panels = parts.slots.panels;
    // The callback copies the pointers, because parts lives only until Build returns and the
    // callback runs a frame later.
    engine.Routines().NextFrame(
        [root, panels, merge] {
            engine::SpritePrefetch::Subtree(*root);
            if (panels)  // drawn above the effects, so not under the screen's canvas
                engine::SpritePrefetch::Subtree(*panels);
            if (merge)  // the merge mode's screen, one tap away
                engine::SpritePrefetch::Subtree(merge->Object());
        },
        root);
    return root;
}

}  // namespace app
