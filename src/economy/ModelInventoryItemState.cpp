/*
 * Keeps the picked kinds as an ordered list without duplicates.
 */
#include "economy/ModelInventoryItemState.h"

#include <algorithm>

namespace qb {

bool ModelInventoryItemState::IsSelected(InventoryItemKind kind) const {
    return std::find(_selectedItems.begin(), _selectedItems.end(), kind) != _selectedItems.end();
}

void ModelInventoryItemState::SetSelected(InventoryItemKind kind, bool isSelected) {
    // This guard keeps each kind in the list at most once.
    if (isSelected == IsSelected(kind))
        return;
    if (isSelected)
        _selectedItems.push_back(kind);
    else
        _selectedItems.erase(std::remove(_selectedItems.begin(), _selectedItems.end(), kind),
                             _selectedItems.end());
    // Raised after the list has changed, so a handler that asks IsSelected gets the new state.
    OnSelectedValueChanged.Emit(kind, isSelected);
}

}  // namespace qb
