/*
 * Fills journal pages and family buttons from the merge model. Each SetKind looks up the family's
 * settings, lets MergeJournalRules judge the collected set, and writes the outcome into the
 * widgets. Nothing here listens for changes, so the owner calls SetKind again to show newly seen
 * levels.
 */
#include "merge/journal/JournalObject.h"

#include <algorithm>
#include <cctype>

#include "core/Models.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/KeyTextLocalizer.h"
#include "merge/journal/MergeJournalRules.h"
#include "merge/model/ModelMergeGame.h"

namespace qb {

void JournalObject::SetKind(const std::string& str) {
    kind_ = str;
    ModelMergeGame& model = Models::GetModel<ModelMergeGame>();
    const ModelObjectData* data = model.GetObjectDatas().GetSetting(str);
    // The page counts its image slots, not the family's sprites, so the number of slots sets the
    // total in the count text and the bar.
    const int levels = static_cast<int>(_images.size());
    const MergeJournalRules::Page page =
        MergeJournalRules::PageOf(str, levels, model.CollectedItems());
    for (int k = 0; k < levels; ++k) {
        engine::Image* image = _images[static_cast<std::size_t>(k)];
        if (!image)
            continue;
        image->sprite = data ? data->SpriteOf(k) : "";
        image->color = page.collected[static_cast<std::size_t>(k)] ? engine::Color::White()
                                                                   : engine::Color::Black();
    }
    // Title keys are lower case, while the collected set was searched with the kind as given; only
    // this copy is changed.
    std::string key = str;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A localizer takes precedence over the plain label, which shows the data name, or the kind
    // itself when the family has no settings.
    if (_titleKey)
        _titleKey->SetKey(key);
    else if (_titleText)
        _titleText->text = data ? data->Name : str;
    if (_numText)
        _numText->text = MergeJournalRules::PageText(page);
    if (_barImage)
        _barImage->fillAmount = page.fill;
}

void JournalButton::SetKind(const std::string& str) {
    kind_ = str;
    ModelMergeGame& model = Models::GetModel<ModelMergeGame>();
    const ModelObjectData* data = model.GetObjectDatas().GetSetting(str);
    // A family without settings has 0 levels, so ButtonOf finds nothing seen and the button turns
    // black with no sprite.
    const int levels = data ? static_cast<int>(data->ObjectSpriteList.size()) : 0;
    const MergeJournalRules::ButtonLook look =
        MergeJournalRules::ButtonOf(str, levels, model.CollectedItems());
    if (!_image)
        return;
    _image->sprite = data ? data->SpriteOf(look.lv) : "";
    _image->color = look.seen ? engine::Color::White() : engine::Color::Black();
}

void JournalButton::OnClick(std::function<void()> p) {
    if (_button)
        _button->onClick.AddListener(std::move(p));
}

}  // namespace qb
