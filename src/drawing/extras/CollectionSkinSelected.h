#pragma once

#include <string>

#include "core/SingletonComponent.h"
#include "engine/observable/Observable.h"
#include "engine/observable/ReactiveProperty.h"
#include "engine/observable/SubscriptionBag.h"

namespace qb {

// The selected character skin, kept as a preferences int under its key ("SKIN_CHARACTER").
// Loaded when it starts, and from then on written at every change (the first write at once).
class CollectionSkinSelected : public SingletonComponent<CollectionSkinSelected> {
public:
    explicit CollectionSkinSelected(std::string key = "SKIN_CHARACTER", int defaultItemId = 0)
        : _junleKey(std::move(key)), _defaultItemId(defaultItemId) {}

    int Value();
    engine::Observable<int> OnValueChanged();
    void Set(int id);

    int Read() const;
    void Write(int id) const;
    const std::string& Key() const { return _junleKey; }

protected:
    void Start() override { LoadIfNeed(); }

private:
    void LoadIfNeed();

    std::string _junleKey;
    int _defaultItemId;
    engine::ReactiveProperty<int> _ItemIdRP;
    engine::SubscriptionBag subscriptions_;
    bool loaded_ = false;
};

}  // namespace qb
