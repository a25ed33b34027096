/*
 * Keeps the unlocked ids in memory and mirrors them to one preferences string. The list is loaded
 * once, at the start or at the first Value or Add; an Add then changes memory, storage and
 * subscribers in that order.
 */
#include "drawing/extras/CollectionSkinUnlockedList.h"

#include <algorithm>
#include <charconv>

#include "core/GameStores.h"
#include "engine/Log.h"
#include "engine/Strings.h"

namespace qb {

std::vector<int> CollectionSkinUnlockedList::Parse(const std::string& text,
                                                   const std::string& origin) {
    std::vector<int> ids;
    // A blank text is an empty list, not a bad piece, so nothing is logged.
    if (engine::strings::Trim(text).empty())
        return ids;
    std::size_t start = 0;
    // The <= lets the loop see the empty piece after a last comma: "0," gives the id 0 and one
    // logged error.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = engine::strings::Trim(text.substr(start, comma - start));
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character that does not fit, so "12a" is caught by the end
        // check, and a number too large for int by the error. Repeated ids are kept once.
        if (piece.empty() || error != std::errc() || end != piece.data() + piece.size())
            engine::Log::Error(origin + ": \"" + piece + "\" is not a skin id; it is left out");
        else if (std::find(ids.begin(), ids.end(), value) == ids.end())
            ids.push_back(value);
        start = comma + 1;
    }
    return ids;
}

std::string CollectionSkinUnlockedList::Join(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i)
        text += (i ? "," : "") + std::to_string(ids[i]);
    return text;
}

void CollectionSkinUnlockedList::LoadIfNeed() {
    if (loaded_)
        return;
    loaded_ = true;
    _UnlockedItemsRP = Read();
}

std::vector<int> CollectionSkinUnlockedList::Value() {
    LoadIfNeed();
    return _UnlockedItemsRP;
}

void CollectionSkinUnlockedList::Add(int id) {
    LoadIfNeed();
    if (std::find(_UnlockedItemsRP.begin(), _UnlockedItemsRP.end(), id) != _UnlockedItemsRP.end())
        return;
    _UnlockedItemsRP.push_back(id);
    // Stored before subscribers hear of it, so a listener that reads the list back finds the new
    // id.
    Write();
    _added.OnNext(id);
}

std::vector<int> CollectionSkinUnlockedList::Read() const {
    const std::string text = GameStores::Prefs().GetString(Key(), _defaultUnlockedListString);
    return Parse(text, "CollectionSkinUnlockedList \"" + Key() + "\"");
}

void CollectionSkinUnlockedList::Write() const {
    GameStores::Prefs().SetString(Key(), Join(_UnlockedItemsRP));
}

}  // namespace qb
