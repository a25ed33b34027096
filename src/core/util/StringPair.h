#pragma once

#include <string>

#include "core/util/KeyAndValue.h"

namespace qb {

// A pair of two strings (a text key and its text in one language).
struct StringPair : Serialize::KeyAndValue<std::string, std::string> {
    using KeyAndValue::KeyAndValue;
};

}  // namespace qb
