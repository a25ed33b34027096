#pragma once

#include <string>

#include "core/PopUpBase.h"

namespace qb {

// A popup of the drawing extras whose key is given when it is made (the level list, the album,
// the skin reveal). Its own behaviour lives in the components next to it.
class KeyedPopUp : public PopUpBase {
public:
    explicit KeyedPopUp(std::string key) : key_(std::move(key)) {}
    std::string Key() const override { return key_; }

private:
    std::string key_;
};

}  // namespace qb
