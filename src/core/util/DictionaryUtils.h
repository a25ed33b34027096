#pragma once

#include <string>

#include "core/GameParams.h"

namespace qb {

// Typed readings of a parameter dictionary. A present key is read through the text form of its
// value ("True"/"False" in any case, a float, an int); an absent key gives the default. A value
// whose text does not parse as asked is logged and gives the default too: a listener reading a
// parameter must not fail on a value another part wrote.
class DictionaryUtils {
public:
    static bool GetBool(const GameParams& dictionary, const std::string& key, bool defaultValue);
    static float GetFloat(const GameParams& dictionary, const std::string& key, float defaultValue);
    static int GetInt(const GameParams& dictionary, const std::string& key, int defaultValue);

    // The text form of a value: a string as itself, anything else as JSON text.
    static std::string TextOf(const nlohmann::json& value);
};

}  // namespace qb
