#pragma once

#include <vector>

#include "core/IModel.h"
#include "economy/InventoryItemKind.h"
#include "engine/Signal.h"

namespace qb {

// Which inventory items the player has picked for use, in the order they were picked. Made by
// the registry itself; never saved.
class ModelInventoryItemState final : public IModel {
public:
    const std::vector<InventoryItemKind>& SelectedItems() const { return _selectedItems; }
    bool IsSelected(InventoryItemKind kind) const;
    // Appends or removes the kind and raises OnSelectedValueChanged; nothing when the kind is
    // already in that state.
    void SetSelected(InventoryItemKind kind, bool isSelected);

    // (kind, selected)
    engine::Signal<InventoryItemKind, bool> OnSelectedValueChanged;

private:
    std::vector<InventoryItemKind> _selectedItems;
};

}  // namespace qb
