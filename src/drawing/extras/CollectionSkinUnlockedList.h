#pragma once

#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"

namespace qb {

// The unlocked character skins, kept as one comma-separated preferences string under
// "<key>_UNLOCKED" ("0,3,5"). Loaded when it starts; the whole list is written at every
// addition.
class CollectionSkinUnlockedList : public SingletonComponent<CollectionSkinUnlockedList> {
public:
    static constexpr const char* keyFoot = "_UNLOCKED";

    explicit CollectionSkinUnlockedList(std::string key = "SKIN_CHARACTER",
                                        std::string defaultUnlockedListString = "0")
        : _junleKey(std::move(key)),
          _defaultUnlockedListString(std::move(defaultUnlockedListString)) {}

    std::string Key() const { return _junleKey + keyFoot; }
    std::vector<int> Value();
    engine::Observable<int> OnAdd() const { return _added.AsObservable(); }
    // Appends the id when it is not in the list yet.
    void Add(int id);

    // The stored list; pieces that are not whole numbers are logged and left out.
    std::vector<int> Read() const;
    void Write() const;

    static std::vector<int> Parse(const std::string& text, const std::string& origin);
    static std::string Join(const std::vector<int>& ids);

protected:
    void Start() override { LoadIfNeed(); }

private:
    void LoadIfNeed();

    std::string _junleKey;
    std::string _defaultUnlockedListString;
    std::vector<int> _UnlockedItemsRP;
    engine::Subject<int> _added;
    bool loaded_ = false;
};

}  // namespace qb
