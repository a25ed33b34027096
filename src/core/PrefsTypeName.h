#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/TypeName.h"

namespace qb {

// The type written next to each value PrefsUtility encodes ("int", "list<string>",
// "dict<int,bool>"), so reading a value as another type is caught instead of misread. A type
// without a name here does not compile into an encoded value.
template <class T, class Enable = void>
struct PrefsTypeName;

#define QB_PREFS_TYPE_NAME(Type, Name)            \
    template <>                                   \
    struct PrefsTypeName<Type> {                  \
        static std::string Get() { return Name; } \
    };
QB_PREFS_TYPE_NAME(bool, "bool")
QB_PREFS_TYPE_NAME(int, "int")
QB_PREFS_TYPE_NAME(std::int64_t, "long")
QB_PREFS_TYPE_NAME(float, "float")
QB_PREFS_TYPE_NAME(double, "double")
QB_PREFS_TYPE_NAME(std::string, "string")
#undef QB_PREFS_TYPE_NAME

template <class T>
struct PrefsTypeName<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string Get() { return "enum " + TypeName(typeid(T)); }
};

template <class T, class A>
struct PrefsTypeName<std::vector<T, A>> {
    static std::string Get() { return "list<" + PrefsTypeName<T>::Get() + ">"; }
};

template <class T, class C, class A>
struct PrefsTypeName<std::set<T, C, A>> {
    static std::string Get() { return "set<" + PrefsTypeName<T>::Get() + ">"; }
};

template <class K, class V, class C, class A>
struct PrefsTypeName<std::map<K, V, C, A>> {
    static std::string Get() {
        return "dict<" + PrefsTypeName<K>::Get() + "," + PrefsTypeName<V>::Get() + ">";
    }
};

template <class K, class V, class H, class E, class A>
struct PrefsTypeName<std::unordered_map<K, V, H, E, A>> {
    static std::string Get() {
        return "dict<" + PrefsTypeName<K>::Get() + "," + PrefsTypeName<V>::Get() + ">";
    }
};

}  // namespace qb
