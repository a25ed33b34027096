#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Greedy line breaking. Latin text breaks at spaces; CJK text may break between any two
// characters, except before closing or after opening punctuation. A word wider than the line
// is cut between characters. '\n' always breaks.
class TextLayout {
public:
    struct Line {
        std::size_t begin = 0;  // byte range of the shown text (trailing spaces excluded)
        std::size_t end = 0;
        float width = 0.0f;
    };
    // Width of a piece of text; the caller's font metrics.
    using Measure = std::function<float(std::string_view)>;

    // Lines of `text`, each no wider than maxWidth where possible (maxWidth <= 0: no wrap).
    static std::vector<Line> Break(std::string_view text, float maxWidth, const Measure& measure);

    static bool IsCjk(char32_t cp);

private:
    static bool CanBreakBefore(char32_t prev, char32_t cur);
    static void BreakParagraph(std::string_view text, std::size_t begin, std::size_t end,
                               float maxWidth, const Measure& measure, std::vector<Line>& out);
};

}  // namespace engine
