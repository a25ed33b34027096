#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb::ValueParsing {

// Whole-number text: optional surrounding blanks and one leading sign, digits only, in range.
std::optional<int> ParseInt(std::string_view text);
// Splits at every character of `separators`, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
// Pieces split at ',' and ';' that read as whole numbers, in order.
std::vector<int> ParseIntList(std::string_view text);
// Pieces split at ',' and ';' of the form "<int>:<text>" (exactly one colon).
std::vector<std::pair<int, std::string>> ParseIntStringPairList(std::string_view text);
// Pieces split at ',' and ';' that are neither blank nor whole numbers (what ParseIntList
// drops), in order.
std::vector<std::string> UnreadableIntPieces(std::string_view text);
// True when the text, without surrounding blanks, is bracketed like a JSON array.
bool LooksLikeJsonArray(std::string_view text);
// A JSON array of whole numbers in the int range, else nothing.
std::optional<std::vector<int>> ParseJsonIntArray(std::string_view text);
std::string JoinInts(const std::vector<int>& values, std::string_view separator = ",");

}  // namespace qb::ValueParsing
