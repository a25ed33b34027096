/*
 * Reads and replaces the tuning values of the current run, mainly the box patterns.
 * SetMergeBoxPattern parses text into a fresh list and swaps it in, and GetMergeBoxPattern
 * searches that list. The values live in the run context, so a run must be current before any of
 * this is called.
 */
#include "merge/model/MergeGameConstant.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/util/ValueParsing.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace qb {
namespace {

// Lets a field be a number or a string: 3 and "3" both give "3", and a bare Percent of 100 becomes
// a single weight.
std::string TextForm(const nlohmann::json& v) {
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_integer())
        return std::to_string(v.get<long long>());
    return v.dump();
}

int ParseIntOrThrow(const std::string& text, const char* what) {
    auto v = ValueParsing::ParseInt(text);
    if (!v)
        throw std::invalid_argument(std::string(what) + " '" + text + "' is not an integer");
    return *v;
}

std::vector<BoxPattern> ParsePatterns(std::string_view jsonText) {
    nlohmann::json doc = nlohmann::json::parse(jsonText);  // throws on bad JSON
    if (!doc.is_array())
        throw std::invalid_argument("the root is not a JSON array");
    std::vector<BoxPattern> patterns;
    for (const auto& entry : doc) {
        if (!entry.is_object())
            throw std::invalid_argument("an entry is not an object");
        BoxPattern p;
        // at() throws when the key is missing, which rejects the whole text, not just this entry.
        p.Level = ParseIntOrThrow(TextForm(entry.at("Level")), "Level");
        for (const auto& piece : ValueParsing::Split(TextForm(entry.at("Percent")), ","))
            p.Percent.push_back(ParseIntOrThrow(piece, "Percent weight"));
        patterns.push_back(std::move(p));
    }
    return patterns;
}

}  // namespace

MergeGameConstantValues& MergeGameConstant::Values() {
    return engine::RunContext::Current().Get<MergeGameConstantValues>();
}

bool MergeGameConstant::SetMergeBoxPattern(std::string_view jsonText) {
    try {
        // The assignment happens only after parsing has fully succeeded, so an exception leaves
        // the old list intact.
        MergeBoxPatternList() = ParsePatterns(jsonText);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(
            std::string("MergeBoxPattern not applied, keeping the previous patterns: ") + e.what());
        return false;
    }
}

std::vector<int> MergeGameConstant::GetMergeBoxPattern(int level) {
    // Relies on ascending Level order, since the first match wins.
    for (const auto& p : MergeBoxPatternList())
        if (p.Level >= level)
            return p.Percent;
    return MergeBoxPatternList().empty() ? std::vector<int>{}
                                         : MergeBoxPatternList().back().Percent;
}

void MergeGameConstant::ResetToDefaults() {
    Values() = MergeGameConstantValues{};
}

}  // namespace qb
