#include "engine/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {
constexpr std::size_t kLayoutBudget = 1024;  // entries
constexpr std::size_t kFitBudget = 512;      // entries
// Bytes of texture: a screen's labels take 0.5 to 1.2 MiB (the busiest, the merge entry popup
// over a level, about 1.2), so 4 MiB holds a screen, the one it came from and a popup, while the
// day and coin labels of levels left behind go instead of piling up over a long session.
constexpr std::size_t kTextureBudget = 4u << 20;
constexpr Uint32 kTransparentWhite = 0x00FFFFFF;  // ARGB8888

SurfacePtr NewLayer(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
    // Transparent white, not black: blending white glyphs onto it keeps edge pixels white, so
    // tinted text has no dark fringe.
    if (s)
        SDL_FillRect(s.get(), nullptr, kTransparentWhite);
    return s;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : renderer_(renderer),
      fonts_(fonts),
      layouts_(kLayoutBudget),
      fits_(kFitBudget),
      textures_(kTextureBudget) {}

std::string TextRenderer::Key(std::string_view text, int pixelSize, bool bold,
                              std::string_view font, float maxWidth) {
    char head[64];
    std::snprintf(head, sizeof head, "%d|%d|%.2f|", pixelSize, bold ? 1 : 0,
                  static_cast<double>(std::max(maxWidth, 0.0f)));
    // A font name holds no '|', so the key stays unambiguous.
    return head + std::string(font) + "|" + std::string(text);
}

namespace {

struct GlyphBox {
    int minX = 0, maxX = 0, advance = 0;
};

GlyphBox Glyph(TTF_Font* font, char32_t cp) {
    GlyphBox g;
    int minY = 0, maxY = 0;
    TTF_GlyphMetrics32(font, cp, &g.minX, &g.maxX, &minY, &maxY, &g.advance);
    return g;
}

// The least ink gap between two letters, in pixels: a glyph whose ink runs past its advance
// (the arm of a bold "r") otherwise touches the next one ("rt" in "Start").
int LeastInkGap(int pixelSize) {
    return std::max(1, pixelSize / 32);
}

}  // namespace

std::vector<TextRenderer::Piece> TextRenderer::Pieces(const FontSet::Run& run,
                                                      int pixelSize) const {
    std::vector<Piece> pieces;
    std::size_t start = 0;
    char32_t previous = 0;
    GlyphBox before;
    const bool kernByHand = fonts_.KernsByHand();
    const int leastGap = LeastInkGap(pixelSize);
    for (const auto& cp : Utf8::Decode(run.text)) {
        const GlyphBox glyph = Glyph(run.font, cp.value);
        if (previous > 0x20 && cp.value > 0x20 && cp.offset > start) {
            const int kern =
                kernByHand ? TTF_GetFontKerningSizeGlyphs32(run.font, previous, cp.value) : 0;
            // Only letters the font leaves unkerned, whose boxes just meet: a kerned pair's or a
            // designed overhang's boxes overlap on purpose (the slopes of "AV", the hook of "f").
            const int gap = before.advance - before.maxX + glyph.minX;
            const bool touching = kern == 0 && gap < leastGap && gap >= -leastGap;
            const int adjust = touching ? leastGap - gap : kern;
            if (adjust != 0) {
                pieces.push_back({run.text.substr(start, cp.offset - start), adjust});
                start = cp.offset;
            }
        }
        previous = cp.value;
        before = glyph;
    }
    pieces.push_back({run.text.substr(start), 0});
    // Every piece but the last moves the pen by its glyphs' advances; the last by its measured
    // width, which holds the ink of its last glyph.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& piece = pieces[i];
        if (i + 1 < pieces.size()) {
            for (const auto& cp : Utf8::Decode(piece.text))
                piece.advance += Glyph(run.font, cp.value).advance;
        } else {
            std::string s(piece.text);
            int unusedH = 0;
            if (TTF_SizeUTF8(run.font, s.c_str(), &piece.advance, &unusedH) != 0)
                piece.advance = 0;
        }
    }
    return pieces;
}

float TextRenderer::Width(std::string_view text, int pixelSize, bool bold, std::string_view font) {
    float w = 0;
    for (const auto& run : fonts_.Runs(text, pixelSize, bold, 0, font))
        for (const Piece& piece : Pieces(run, pixelSize))
            w += static_cast<float>(piece.advance + piece.kernAfter);
    return w;
}

TextRenderer::Line TextRenderer::MeasureLine(std::string_view text, int pixelSize, bool bold,
                                             std::string_view font) {
    Line line{std::string(text), 0, 0, 0};
    // Every family's line is the default face's: the CJK faces declare a line a quarter taller
    // than their characters need (Noto Sans CJK's ideographs stand well inside DejaVu's ascent
    // and descent), which would shrink CJK labels in boxes fitted to Latin ones.
    TTF_Font* metrics = fonts_.Primary(pixelSize, bold, 0);
    if (!metrics || !fonts_.Primary(pixelSize, bold, 0, font))
        return line;
    const int ascent = TTF_FontAscent(metrics);
    const int descent = -TTF_FontDescent(metrics);
    line.width = Width(text, pixelSize, bold, font);
    line.ascent = ascent;
    line.height = std::max(TTF_FontLineSkip(metrics), ascent + descent);
    return line;
}

const TextRenderer::Block& TextRenderer::Layout(std::string_view text, int pixelSize, bool bold,
                                                float maxWidth, std::string_view font) {
    std::string key = Key(text, pixelSize, bold, font, maxWidth);
    if (const Block* hit = layouts_.Find(key))
        return *hit;
    Block block;
    if (fonts_.Usable()) {
        auto measure = [&](std::string_view s) { return Width(s, pixelSize, bold, font); };
        for (const auto& l : TextLayout::Break(text, maxWidth, measure)) {
            Line line = MeasureLine(text.substr(l.begin, l.end - l.begin), pixelSize, bold, font);
            block.size.x = std::max(block.size.x, line.width);
            block.size.y += static_cast<float>(line.height);
            block.lines.push_back(std::move(line));
        }
    }
    return layouts_.Put(key, std::move(block), 1);
}

int TextRenderer::FitSize(std::string_view text, int maxSize, int minSize, bool bold, bool wrap,
                          Vec2 box, std::string_view font) {
    minSize = std::max(1, std::min(minSize, maxSize));
    char head[96];
    std::snprintf(head, sizeof head, "%d|%d|%d|%d|%.1f|%.1f|", maxSize, minSize, bold ? 1 : 0,
                  wrap ? 1 : 0, static_cast<double>(box.x), static_cast<double>(box.y));
    std::string key = head + std::string(font) + "|" + std::string(text);
    if (const int* hit = fits_.Find(key))
        return *hit;
    auto fits = [&](int size) {
        const Block& b = Layout(text, size, bold, wrap ? box.x : 0.0f, font);
        return b.size.x <= box.x + 0.5f && b.size.y <= box.y + 0.5f;
    };
    // Text size grows with the font size, so the largest fitting size is a binary search.
    int lo = minSize, hi = maxSize, best = minSize;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fits_.Put(key, best, 1);
    return best;
}

SurfacePtr TextRenderer::Compose(const Block& block, int pixelSize, bool bold,
                                 std::string_view font, TextAlignH align, int outlinePx,
                                 bool outlineLayer) {
    int w = static_cast<int>(std::ceil(block.size.x));
    int h = static_cast<int>(std::ceil(block.size.y));
    int pad = outlineLayer ? outlinePx : 0;
    SurfacePtr layer = NewLayer(w + 2 * pad, h + 2 * pad);
    if (!layer)
        return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    int top = 0;
    for (const Line& line : block.lines) {
        float slack = static_cast<float>(w) - line.width;
        int x = align == TextAlignH::Left     ? 0
                : align == TextAlignH::Center ? static_cast<int>(std::floor(slack * 0.5f))
                                              : static_cast<int>(slack);
        auto fillRuns = fonts_.Runs(line.text, pixelSize, bold, 0, font);
        auto outlineRuns = outlineLayer ? fonts_.Runs(line.text, pixelSize, bold, outlinePx, font)
                                        : decltype(fillRuns){};
        for (std::size_t i = 0; i < fillRuns.size(); ++i)
            for (const Piece& piece : Pieces(fillRuns[i], pixelSize)) {
                std::string s(piece.text);
                SurfacePtr glyphs(TTF_RenderUTF8_Blended(fillRuns[i].font, s.c_str(), white));
                if (!glyphs)
                    continue;
                SDL_Rect at{x, top + line.ascent - TTF_FontAscent(fillRuns[i].font), 0, 0};
                if (outlineLayer && i < outlineRuns.size()) {
                    SurfacePtr ring(TTF_RenderUTF8_Blended(outlineRuns[i].font, s.c_str(), white));
                    if (ring) {
                        // Centre the outlined glyphs on the plain ones; SDL_ttf grows them evenly.
                        SDL_Rect o{at.x + pad - (ring->w - glyphs->w) / 2,
                                   at.y + pad - (ring->h - glyphs->h) / 2, 0, 0};
                        SDL_SetSurfaceBlendMode(ring.get(), SDL_BLENDMODE_BLEND);
                        SDL_BlitSurface(ring.get(), nullptr, layer.get(), &o);
                    }
                } else if (!outlineLayer) {
                    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(glyphs.get(), nullptr, layer.get(), &at);
                }
                x += piece.advance + piece.kernAfter;
            }
        top += line.height;
    }
    return layer;
}

const TextRenderer::Texture* TextRenderer::Render(std::string_view text, int pixelSize, bool bold,
                                                  float maxWidth, TextAlignH align, int outlinePx,
                                                  std::string_view font) {
    if (text.empty() || !fonts_.Usable())
        return nullptr;
    std::string key = Key(text, pixelSize, bold, font, maxWidth);
    key.insert(0, std::to_string(static_cast<int>(align)) + "|" + std::to_string(outlinePx) + "|");
    if (const Texture* hit = textures_.Find(key))
        return hit;
    const Block& block = Layout(text, pixelSize, bold, maxWidth, font);
    if (block.size.x <= 0 || block.size.y <= 0)
        return nullptr;
    Texture tex;
    SurfacePtr fill = Compose(block, pixelSize, bold, font, align, outlinePx, false);
    if (!fill)
        return nullptr;
    tex.width = fill->w;
    tex.height = fill->h;
    tex.fill.reset(SDL_CreateTextureFromSurface(renderer_, fill.get()));
    if (!tex.fill) {
        Log::Error(std::string("text texture failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex.fill.get(), SDL_BLENDMODE_BLEND);
    std::size_t bytes = static_cast<std::size_t>(fill->w) * fill->h * 4;
    if (outlinePx > 0) {
        if (SurfacePtr ring = Compose(block, pixelSize, bold, font, align, outlinePx, true)) {
            tex.outline.reset(SDL_CreateTextureFromSurface(renderer_, ring.get()));
            if (tex.outline)
                SDL_SetTextureBlendMode(tex.outline.get(), SDL_BLENDMODE_BLEND);
            tex.outlinePx = outlinePx;
            bytes += static_cast<std::size_t>(ring->w) * ring->h * 4;
        }
    }
    return &textures_.Put(key, std::move(tex), bytes);
}

}  // namespace engine
