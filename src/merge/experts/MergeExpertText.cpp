/*
 * Builds the localised texts of the experts: it derives a key, looks it up and, for power lines,
 * fills in the numbers.
 */
#include "merge/experts/MergeExpertText.h"

#include <algorithm>

#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"

namespace qb {

std::string MergeExpertText::Format(const std::string& key,
                                    const std::vector<std::string>& parameters) {
    std::string text = Localizer::Data().Localize(key);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        // Replaces every occurrence and resumes after the inserted text, so a parameter that
        // contains its own placeholder cannot loop forever. "{0} of {1}" with 3 and 5 gives "3 of
        // 5"; a placeholder without a parameter stays.
        for (std::size_t at = text.find(place); at != std::string::npos;
             at = text.find(place, at + parameters[i].size()))
            text.replace(at, place.size(), parameters[i]);
    }
    return text;
}

std::string MergeExpertText::RarityName(MergeGameExpertRare rare) {
    std::string key = ExpertRareName(rare);
    // Taking unsigned char matters: tolower is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Localizer::Data().Localize(key);
}

std::string MergeExpertText::PowerLine(const MergeGameExpertPower& power) {
    return Format("merge_expert_power" + std::to_string(static_cast<int>(power.Kind)),
                  {std::to_string(power.Value)});
}

}  // namespace qb
