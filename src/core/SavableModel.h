#pragma once

#include <string>
#include <utility>

#include "core/GameStores.h"
#include "core/ISavableModel.h"
#include "core/SavedFields.h"

namespace qb {

// Base of the plain savable models kept in the save store. A model fills its defaults when it is
// constructed and declares each saved field once with SaveField; loading, saving and the tool view
// follow from that.
class SavableModel : public ISavableModel {
public:
    bool IsLoaded() const override { return isLoaded_; }
    bool LoadFirst() const override { return true; }

    // Loads once: changes made in memory after the first load survive a second call.
    void Load() override {
        if (isLoaded_)
            return;
        fields_.LoadAll(GameStores::Save());
        isLoaded_ = true;
        OnLoaded();
    }
    void Save() override { fields_.SaveAll(GameStores::Save()); }
    nlohmann::json SavedState() const override { return fields_.ToJson(); }

protected:
    template <class T>
    void SaveField(std::string key, T& field) {
        fields_.Add(std::move(key), field);
    }
    // Runs after the stored values replaced the defaults.
    virtual void OnLoaded() {}

private:
    SavedFields fields_;
    bool isLoaded_ = false;
};

}  // namespace qb
