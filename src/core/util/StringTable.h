#pragma once

#include <string>

#include "core/util/StringPair.h"
#include "core/util/TableBase.h"

namespace qb {

// Text key → text, authored as a list of pairs (one table per language).
class StringTable : public Serialize::TableBase<std::string, std::string, StringPair> {
public:
    using TableBase::TableBase;
};

}  // namespace qb
