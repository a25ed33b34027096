#pragma once

#include "platform/Statement.h"

namespace platform {

// Resets a statement when leaving scope, whatever path the caller takes out.
class StatementReset {
public:
    explicit StatementReset(Statement& statement) : statement_(statement) {}
    ~StatementReset() { statement_.Reset(); }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    Statement& statement_;
};

}  // namespace platform
