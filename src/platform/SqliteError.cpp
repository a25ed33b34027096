/*
 * Masks an extended result code to its low byte, the primary code, so variants such as
 * SQLITE_CORRUPT_INDEX count as corruption too.
 */
#include "platform/SqliteError.h"

#include <sqlite3.h>

namespace platform {

bool SqliteError::IsCorruption() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace platform
