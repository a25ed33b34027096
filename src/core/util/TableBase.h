#pragma once

#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/KeyAndValue.h"

namespace qb::Serialize {

// A lookup table authored as a list of pairs. Only the list is serialised; the table is built
// from it on first use, the first pair of a key winning, and is not rebuilt afterwards.
template <class TKey, class TValue, class TPair>
class TableBase {
    static_assert(std::is_base_of_v<KeyAndValue<TKey, TValue>, TPair>,
                  "the pair type derives from KeyAndValue over the same key and value");

public:
    TableBase() = default;
    explicit TableBase(std::vector<TPair> pairs) : list(std::move(pairs)) {}

    const std::map<TKey, TValue>& GetTable() {
        if (!table) {
            table.emplace();
            for (const TPair& pair : list)
                table->try_emplace(pair.Key, pair.Value);  // later duplicates are ignored
        }
        return *table;
    }
    std::vector<TPair>& GetList() { return list; }
    const std::vector<TPair>& GetList() const { return list; }

    friend void to_json(nlohmann::json& j, const TableBase& t) {
        j = nlohmann::json{{"list", t.list}};
    }
    friend void from_json(const nlohmann::json& j, TableBase& t) {
        t.list = j.at("list").get<std::vector<TPair>>();
        t.table.reset();
    }

protected:
    std::vector<TPair> list;
    std::optional<std::map<TKey, TValue>> table;
};

}  // namespace qb::Serialize
