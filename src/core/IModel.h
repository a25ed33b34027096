#pragma once

namespace qb {

// Every model of the game implements this; the registry hands models out by their exact class.
class IModel {
public:
    virtual ~IModel() = default;

protected:
    IModel() = default;
    // Models are registered by identity; a copy would silently split the state.
    IModel(const IModel&) = delete;
    IModel& operator=(const IModel&) = delete;
};

}  // namespace qb
