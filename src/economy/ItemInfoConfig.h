#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ScriptableModelBase.h"

namespace qb {

// How the kinds of one enumeration are shown: an icon (a sprite path without extension) and a
// name per kind. Lookups take the first entry of the kind in list order; a kind with no entry
// gives nothing, and callers then show no icon or name.
template <class Kind, class Info>
class ItemInfoConfig : public ScriptableModelBase {
public:
    explicit ItemInfoConfig(std::vector<Info> infos = {}) : Infos(std::move(infos)) {}

    std::vector<Info> Infos;

    const Info* GetInfo(Kind itemKind) const {
        for (const Info& info : Infos)
            if (info.ItemKind == itemKind)
                return &info;
        return nullptr;
    }
    std::optional<std::string> GetIcon(Kind itemKind) const {
        const Info* info = GetInfo(itemKind);
        return info ? std::optional<std::string>(info->Icon) : std::nullopt;
    }
    std::optional<std::string> GetName(Kind itemKind) const {
        const Info* info = GetInfo(itemKind);
        return info ? std::optional<std::string>(info->Name) : std::nullopt;
    }
};

}  // namespace qb
