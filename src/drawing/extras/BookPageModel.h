#pragma once

#include <string>

namespace qb {

// One page of a book's content: the picture printed on it.
struct BookPageModel {
    std::string MainImage;  // sprite path without extension
};

}  // namespace qb
