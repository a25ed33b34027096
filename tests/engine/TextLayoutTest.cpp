#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Every character 10 px wide, so expected breaks can be worked out by hand.
std::vector<std::string> Lines(std::string_view text, float width) {
    auto measure = [](std::string_view s) { return 10.0f * Utf8::Decode(s).size(); };
    std::vector<std::string> out;
    for (const auto& l : TextLayout::Break(text, width, measure)) {
        out.emplace_back(text.substr(l.begin, l.end - l.begin));
        EXPECT_FLOAT_EQ(l.width, measure(out.back())) << out.back();
    }
    return out;
}

using V = std::vector<std::string>;

TEST(RenderTextLayout, BreaksLikeTheTableSays) {
    struct Case {
        const char* text;
        float width;
        V lines;
    };
    const Case cases[] = {
        {"hello world", 60, {"hello", "world"}},
        {"hello world", 110, {"hello world"}},
        {"hello world", 0, {"hello world"}},  // no wrapping
        {"a\nb", 0, {"a", "b"}},
        {"a\n\nb\r\n", 100, {"a", "", "b", ""}},
        {"ab   cd", 30, {"ab", "cd"}},               // spaces hang at the break, not carried over
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // a word too long is cut
        {"第十二天", 20, {"第十", "二天"}},          // CJK breaks anywhere
        {"你好，世界", 20, {"你", "好，", "世界"}},  // no line starts with a comma
        {"Day 第1天", 40, {"Day", "第1天"}},
        {"(第)", 20, {"(第", ")"}},  // an opening bracket stays with what follows
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(RenderTextLayout, NarrowerWidthNeverGivesFewerLines) {
    const char* text = "The quick brown fox jumps over the lazy dog 第十二天的故事";
    std::size_t previous = 0;
    for (float w = 400; w >= 10; w -= 30) {
        std::size_t n = Lines(text, w).size();
        EXPECT_GE(n, previous) << w;
        previous = n;
    }
}

TEST(RenderTextLayout, MalformedUtf8StillLaysOut) {
    const std::string bad =
        "ab\xE7\xAC"
        "cd\xFF";  // truncated sequence, stray byte
    auto cps = Utf8::Decode(bad);
    ASSERT_FALSE(cps.empty());
    EXPECT_EQ(cps.back().offset + cps.back().length, bad.size());
    EXPECT_EQ(Lines(bad, 0).size(), 1u);
}

}  // namespace
}  // namespace engine
