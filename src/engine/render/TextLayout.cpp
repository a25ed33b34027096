/*
 * Splits text into measured lines, given as byte ranges of the original string. Break cuts at
 * newlines and hands each paragraph to BreakParagraph, which decodes it into code points and fills
 * lines greedily, with CanBreakBefore saying where a cut is allowed. A candidate line is measured
 * whole rather than summed by character, so spacing between neighbours counts if the caller's
 * measure includes it.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace engine {
namespace {

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// Punctuation that must not start a line.
bool IsClosing(char32_t cp) {
    static constexpr char32_t kSet[] = {
        ',',    '.',    '!',    '?',    ':',    ';',    ')',    ']',    '}',    '%',    0x3001,
        0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x201D, 0x2019, 0x2026, 0x30FC,
        0x30FB, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D};
    return std::find(std::begin(kSet), std::end(kSet), cp) != std::end(kSet);
}

// Punctuation that must not end a line.
bool IsOpening(char32_t cp) {
    static constexpr char32_t kSet[] = {'(',    '[',    '{',    0x3008, 0x300A, 0x300C, 0x300E,
                                        0x3010, 0x3014, 0x201C, 0x2018, 0xFF08, 0xFF3B, 0xFF5B};
    return std::find(std::begin(kSet), std::end(kSet), cp) != std::end(kSet);
}

}  // namespace

bool TextLayout::IsCjk(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0x33FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xA000 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// The order of the tests matters. A space or closing mark is refused first, so a run of spaces
// stays with the line before it; an opening mark is refused before the CJK test, which would
// otherwise allow the break.
bool TextLayout::CanBreakBefore(char32_t prev, char32_t cur) {
    if (IsSpace(cur) || IsClosing(cur))
        return false;
    if (IsSpace(prev))
        return true;
    if (IsOpening(prev))
        return false;
    return IsCjk(cur) || IsCjk(prev);
}

std::vector<TextLayout::Line> TextLayout::Break(std::string_view text, float maxWidth,
                                                const Measure& measure) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        // Tolerate Windows line ends in authored text.
        std::size_t shown = (end > start && text[end - 1] == '\r') ? end - 1 : end;
        BreakParagraph(text, start, shown, maxWidth, measure, lines);
        // Testing after the paragraph is added gives empty text one empty line, and "a\n" two
        // lines, the second empty.
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

void TextLayout::BreakParagraph(std::string_view text, std::size_t begin, std::size_t end,
                                float maxWidth, const Measure& measure, std::vector<Line>& out) {
    std::string_view para = text.substr(begin, end - begin);
    auto cps = Utf8::Decode(para);
    // Trailing spaces hang past the line end: they neither count nor show.
    auto trimmedEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && IsSpace(cps[to - 1].value))
            --to;
        return to;
    };
    auto byteAt = [&](std::size_t i) { return i < cps.size() ? cps[i].offset : para.size(); };
    auto makeLine = [&](std::size_t from, std::size_t to) {
        std::size_t shownEnd = trimmedEnd(from, to);
        std::string_view s = para.substr(byteAt(from), byteAt(shownEnd) - byteAt(from));
        // Code point offsets count from the paragraph, so begin turns them into offsets in the
        // whole text.
        return Line{begin + byteAt(from), begin + byteAt(shownEnd), measure(s)};
    };
    // An empty paragraph still yields a line, which keeps blank lines in the layout.
    if (maxWidth <= 0.0f || cps.empty()) {
        out.push_back(makeLine(0, cps.size()));
        return;
    }
    std::size_t lineStart = 0;
    std::size_t i = 0;
    while (lineStart < cps.size()) {
        Line best = makeLine(lineStart, lineStart);
        std::size_t bestEnd = lineStart;
        // Grow the line break opportunity by break opportunity while it fits.
        for (i = lineStart + 1; i <= cps.size(); ++i) {
            if (i < cps.size() && !CanBreakBefore(cps[i - 1].value, cps[i].value))
                continue;
            Line candidate = makeLine(lineStart, i);
            // Falls back to the last break that fitted. With every character 1 wide and maxWidth
            // 5, "aa bb cc" tries ends 3, 6 and 8, measuring 2, 5 and 8; the line ends at 6 and
            // the next starts at "cc".
            if (candidate.width > maxWidth && bestEnd > lineStart)
                break;
            if (candidate.width > maxWidth) {
                // A single unit wider than the line: cut it between characters.
                std::size_t cut = lineStart + 1;
                // The first character is taken even if it alone is too wide; otherwise lineStart
                // would not advance and the outer loop would not end. At width 4, "abcdef" becomes
                // "abcd" and "ef".
                Line part = makeLine(lineStart, cut);
                while (cut < i) {
                    Line next = makeLine(lineStart, cut + 1);
                    if (next.width > maxWidth)
                        break;
                    part = next;
                    ++cut;
                }
                best = part;
                bestEnd = cut;
                break;
            }
            best = candidate;
            bestEnd = i;
        }
        out.push_back(best);
        lineStart = bestEnd;
        // The next line starts after the spaces where it broke.
        while (lineStart < cps.size() && IsSpace(cps[lineStart].value))
            ++lineStart;
    }
}

}  // namespace engine
