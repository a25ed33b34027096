#include "core/Locator.h"

namespace qb {

std::unordered_map<std::type_index, std::any>& Locator::Instances() {
    static std::unordered_map<std::type_index, std::any> instances;
    return instances;
}

std::unordered_map<std::type_index, Locator::Factory>& Locator::Types() {
    static std::unordered_map<std::type_index, Factory> types;
    return types;
}

void Locator::Clear() {
    Instances().clear();
    Types().clear();
}

}  // namespace qb
