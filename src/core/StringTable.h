#pragma once

#include <string>

#include "core/StringPair.h"
#include "core/TableBase.h"

namespace qb {

// Text key → text, authored as a list of pairs (one table per language).
class StringTable : public Serialize::TableBase<std::string, std::string, StringPair> {
public:
    using TableBase::TableBase;
};

}  // namespace qb
