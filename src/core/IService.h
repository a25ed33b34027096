#pragma once

namespace qb {

// An outside service the game reaches through the Locator.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
};

}  // namespace qb
