/*
 * Keeps one label showing the text of a key. Awake, SetKey and a language change noticed in Update
 * all end in ChangeText, which has the data asset write the text and its font settings, then fills
 * in the parameters.
 */
#include "localization/KeyTextLocalizer.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"

namespace qb {
namespace {

// "{0}", "{1}", … replaced by the parameters in order.
std::string Format(std::string text, const std::vector<std::string>& parameters) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted text, so a parameter that contains its own
        // placeholder, such as "{0}" given for {0}, cannot loop forever.
        for (std::size_t at = text.find(place); at != std::string::npos;
             at = text.find(place, at + parameters[i].size()))
            text.replace(at, place.size(), parameters[i]);
    }
    return text;
}

}  // namespace

void KeyTextLocalizer::Awake() {
    if (!text)
        text = Object().GetComponent<engine::Text>();
    lang_ = Localizer::LangKind();
    ChangeText();
}

void KeyTextLocalizer::SetKey(std::string key) {
    key_ = std::move(key);
    ChangeText();
}

void KeyTextLocalizer::Update() {
    if (lang_ != Localizer::LangKind()) {
        lang_ = Localizer::LangKind();
        ChangeText();
    }
}

void KeyTextLocalizer::ChangeText() {
    if (!text || key_.empty())
        return;
    Localizer::Data().Localize(*text, key_);
    if (!parameters.empty())
        text->text = Format(text->text, parameters);
}

}  // namespace qb
