#pragma once

#include "merge/model/MergeContent.h"

namespace fuzz {

// The merge mode's five authored content files as the repository holds them, read once; the
// merge targets replace one of them with the input or build the content the saves load into.
const qb::MergeContent::Documents& MergeAuthoredDocuments();

}  // namespace fuzz
