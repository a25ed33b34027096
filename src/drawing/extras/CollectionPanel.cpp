/*
 * Builds the album's object tree in code and hands its pieces to the components that run it. Pages
 * of icon slots are made first, enough for the skin list at that moment; the genre gets the pages,
 * and the manager and the list go on the holder, outside the popup. Slots are built blank: ids,
 * pictures and lock states come later, when the manager sets up the genre. The skin list must
 * therefore keep its length between the two.
 */
#include "drawing/extras/CollectionPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/PopUpManager.h"
#include "drawing/extras/CollectionGenre.h"
#include "drawing/extras/CollectionItem.h"
#include "drawing/extras/CollectionList.h"
#include "drawing/extras/CollectionManager.h"
#include "drawing/extras/CollectionPage.h"
#include "drawing/extras/CollectionPager.h"
#include "drawing/extras/ExtrasPopUpKeys.h"
#include "drawing/extras/ExtrasUi.h"
#include "drawing/extras/KeyedPopUp.h"
#include "drawing/extras/SkinImageSetter.h"
#include "engine/GameObject.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace qb {
namespace {

constexpr engine::Vec2 kCardSize{980, 1560};
// Slots are 276 wide in steps of 300 and 440 tall in steps of 520, which leaves 24 between columns
// and 80 between rows.
constexpr float kColumnStep = 300;
constexpr float kRowStep = 520;
constexpr float kGridTop = 520;

CollectionItem* BuildItem(engine::GameObject* page, int slot) {
    // Three to a row, with the middle column at x 0: slot 0 goes to {-300, 520}, and slot 4 is
    // column 1, row 1, at {0, 1040}.
    const int column = slot % 3;
    const int row = slot / 3;
    const engine::Vec2 position{(column - 1) * kColumnStep, kGridTop + row * kRowStep};
    const engine::Vec2 size = CollectionPanel::kItemSize;
    engine::GameObject* object = page->CreateChild("item_" + std::to_string(slot));
    object->Transform().Place({0.5f, 0.0f}, position, size);
    auto* item = object->AddComponent<CollectionItem>();

    // 20 larger than the face made next, so a rim of 10 shows around it; the rims of neighbours in
    // a row stay 4 apart.
    item->outline = &ExtrasUi::RoundRect(object, "outline", ExtrasUi::kOrange, {0.5f, 0.5f}, {0, 0},
                                         size + engine::Vec2{20, 20}, 56)
                         ->Object();
    ExtrasUi::RoundRect(object, "face", ExtrasUi::kWhite, {0.5f, 0.5f}, {0, 0}, size, 48);
    engine::Image* icon =
        engine::UiFactory::CreateImage(object, "Button", engine::Color::White(), {}, {236, 236});
    icon->Object().Transform().Place({0.5f, 0.5f}, {0, -50}, {236, 236});
    icon->preserveAspect = true;
    // CollectionItem::SetIcon looks for the Image on the button's own object, so the two
    // components must share one.
    item->Button = icon->Object().AddComponent<engine::Button>();
    item->Button->targetGraphic = icon;

    // A locked pen shows faded under a light veil, a lock in its corner and its ad button.
    engine::Image* cover = ExtrasUi::RoundRect(
        object, "lockSurface", ExtrasUi::kCard.WithAlpha(0.55f), {0.5f, 0.5f}, {0, 0}, size, 48);
    cover->raycastTarget = true;  // a locked icon cannot be pressed through its cover
    engine::Image* lock = engine::UiFactory::CreateImage(
        &cover->Object(), "lock", engine::Color::White(), "sprites/extras/lock", {84, 84});
    lock->Object().Transform().Place({1.0f, 0.0f}, {-56, 56}, {84, 84});
    lock->raycastTarget = false;
    // A child of the cover, so it shows and hides with the lock.
    item->AdButton = ExtrasUi::KeyedPill(&cover->Object(), "AdButton", "free", ExtrasUi::kSun,
                                         {0.5f, 1.0f}, {0, -70}, {236, 96}, 42);
    // The word sits right of the ad badge, whatever its length in the language shown.
    ExtrasUi::PillLabel(item->AdButton)->Object().Transform().Stretch(88, 0, 14, 12);
    engine::Image* badge =
        engine::UiFactory::CreateImage(&item->AdButton->Object(), "adIcon", engine::Color::White(),
                                       "sprites/extras/ad_badge", {60, 60});
    badge->Object().Transform().Place({0.0f, 0.5f}, {54, -6}, {60, 60});
    // Lets taps on the badge reach the ad button beneath it.
    badge->raycastTarget = false;
    item->_lockSurface = &cover->Object();
    return item;
}

CollectionPage* BuildPage(engine::GameObject* card, int pageIndex, int items) {
    engine::GameObject* object = card->CreateChild("page_" + std::to_string(pageIndex));
    // Every page fills the card, so the pages lie on top of each other until the pager leaves just
    // one active.
    object->Transform().Stretch();
    std::vector<CollectionItem*> slots;
    for (int slot = 0; slot < items; ++slot)
        slots.push_back(BuildItem(object, slot));
    auto* page = object->AddComponent<CollectionPage>(slots);
    engine::Text* soon =
        ExtrasUi::KeyedLabel(object, "comingSoonTxt", "album_coming_soon", 56, ExtrasUi::kSoftInk);
    soon->Object().Transform().Place({0.5f, 0.5f}, {0, 0}, {700, 100});
    // Hidden until RefreshComingSoon decides, once the items have been shown or hidden.
    soon->Object().SetActive(false);
    page->_comingSoonTxt = &soon->Object();
    return page;
}

void BuildPager(engine::GameObject* card, const std::vector<CollectionPage*>& pages) {
    auto* pager = card->AddComponent<CollectionPager>();
    for (CollectionPage* page : pages)
        pager->pages.push_back(&page->Object());
    pager->prevBtn = ExtrasUi::Pill(card, "prevPageBtn", "\u2039", ExtrasUi::kSky, {0.5f, 1.0f},
                                    {-300, -120}, {170, 110}, 84);
    pager->nextBtn = ExtrasUi::Pill(card, "nextPageBtn", "\u203a", ExtrasUi::kSky, {0.5f, 1.0f},
                                    {300, -120}, {170, 110}, 84);
    // The text is a start value; the pager writes the real count when it shows a page.
    engine::Text* label = ExtrasUi::Label(card, "pageLabel", "1 / 1", 48, ExtrasUi::kSoftInk);
    label->Object().Transform().Place({0.5f, 1.0f}, {0, -128}, {260, 80});
    pager->pageLabel = label;
}

engine::ParticleBurst* BuildConfetti(engine::GameObject* card) {
    engine::GameObject* object = card->CreateChild("confetti");
    object->Transform().Place({0.5f, 0.0f}, {0, 300}, {10, 10});
    auto* burst = object->AddComponent<engine::ParticleBurst>();
    burst->palette = {ExtrasUi::kSun, ExtrasUi::kCoral, ExtrasUi::kSky, ExtrasUi::kMint,
                      ExtrasUi::kOrange};
    burst->shapes = {engine::ParticleShape::Confetti};
    // The genre passes this count to Emit when an ad button is tapped.
    burst->emitCount = 60;
    return burst;
}

}  // namespace

CollectionPanel::Parts CollectionPanel::Build(engine::GameObject* buttonSlot,
                                              engine::GameObject* panels,
                                              engine::GameObject* holder, SkinImageSetter& skins) {
    engine::Button* open = ExtrasUi::RoundIcon(buttonSlot, "openBtn", {});
    // Found by the name RoundIcon gives its picture, so the two names must agree.
    engine::Image* openIcon = open->Object().FindDeep("icon")->GetComponent<engine::Image>();

    engine::Image* card = ExtrasUi::DimmedCard(panels, ExtrasPopUpKeys::COLLECTION, kCardSize);
    // DimmedCard returns the card; its parent is the full-screen dim, which serves as the popup,
    // so both show and hide together.
    engine::GameObject* popUpObject = card->Object().Parent();
    auto* popUp = popUpObject->AddComponent<KeyedPopUp>(ExtrasPopUpKeys::COLLECTION);
    engine::Button* close = ExtrasUi::CardHeader(&card->Object(), "album_title", "closeBtn");
    engine::Text* hint = ExtrasUi::KeyedLabel(&card->Object(), "subtitle", "album_hint", 40,
                                              ExtrasUi::kSoftInk, false);
    hint->Object().Transform().Place({0.5f, 0.0f}, {0, 205}, {760, 60});

    const int skinCount = static_cast<int>(skins.SkinSetList().size());
    // Rounds up: 13 skins give (13 + 5) / 6 = 3 pages, filled with 6, 6 and 1. No skins still give
    // one page, which then holds only the coming soon note.
    const int pageCount = std::max(1, (skinCount + kItemsPerPage - 1) / kItemsPerPage);
    std::vector<CollectionPage*> pages;
    for (int p = 0; p < pageCount; ++p)
        pages.push_back(BuildPage(&card->Object(), p,
                                  std::clamp(skinCount - p * kItemsPerPage, 0, kItemsPerPage)));
    BuildPager(&card->Object(), pages);

    auto* genre = card->Object().AddComponent<CollectionGenre>(pages);
    genre->skinImageSetter = &skins;
    genre->confetti = BuildConfetti(&card->Object());
    // The popup starts closed; the manager sits on the holder, so it does not depend on the popup
    // being shown.
    popUpObject->SetActive(false);

    Parts parts;
    parts.popUp = popUpObject;
    parts.manager = holder->AddComponent<CollectionManager>();
    parts.manager->_skinImageSetter = &skins;
    parts.manager->_collectionGenre = genre;
    parts.list = holder->AddComponent<CollectionList>();
    parts.list->openBtn = open;
    parts.list->closeBtn = close;
    parts.list->collectionPanel = popUpObject;
    // The present target is passed back unchanged, so only the button's icon is new.
    skins.SetSkinImages(skins._targetSkin, openIcon);
    // Without a popup manager the album is still built, but not registered as a popup.
    if (PopUpManager* popUps = PopUpManager::Instance())
        popUps->AddPopups({popUp});
    return parts;
}

}  // namespace qb
