#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace qb {

// Reads the named properties of a stored record, in any order, skipping unknown names. An
// absent property keeps the field's initial value; one of the wrong type (null included) is
// logged and keeps it too, so one damaged property does not cost the rest of the record.
class JsonFieldReader {
public:
    JsonFieldReader(const nlohmann::json& object, std::string record)
        : object_(object), record_(std::move(record)) {}

    template <class T>
    void Read(const char* name, T& field) const {
        const auto it = object_.find(name);
        if (it == object_.end())
            return;
        try {
            if (it->is_null())
                throw std::invalid_argument("null");
            field = it->template get<T>();
        } catch (const std::exception& e) {
            engine::Log::Error(record_ + ": stored property '" + name +
                               "' has the wrong type and was ignored (" + e.what() + ")");
        }
    }

private:
    const nlohmann::json& object_;
    std::string record_;
};

}  // namespace qb
