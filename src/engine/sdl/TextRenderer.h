#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"
#include "engine/render/LruCache.h"
#include "engine/render/RenderContext.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

// Lays out and rasterises text in output pixels, kerned by the font's pairs and with no two
// letters' ink touching. Measuring and
// drawing share one layout, so a measured size is exactly the drawn size. Glyphs are rendered white
// and tinted when drawn, which lets one cached texture serve every colour.
class TextRenderer {
public:
    struct Line {
        std::string text;
        float width = 0;
        int ascent = 0;  // baseline below the line top
        int height = 0;
    };
    struct Block {
        std::vector<Line> lines;
        Vec2 size;
    };
    struct Texture {
        TexturePtr fill;
        TexturePtr outline;  // null without an outline
        int width = 0;       // of the fill layer; the outline layer is 2 * outlinePx larger
        int height = 0;
        int outlinePx = 0;
    };

    TextRenderer(SDL_Renderer* renderer, FontSet& fonts);

    // `font` is a family name of the FontSet (empty: the default family).
    // Lines of the text at this pixel size, wrapped at maxWidth (<= 0: no wrap).
    const Block& Layout(std::string_view text, int pixelSize, bool bold, float maxWidth,
                        std::string_view font = {});
    // Largest size in [minSize, maxSize] whose layout fits `box` (minSize when none does).
    int FitSize(std::string_view text, int maxSize, int minSize, bool bold, bool wrap, Vec2 box,
                std::string_view font = {});
    // The rasterised block; nullptr for empty text or when no font is usable.
    const Texture* Render(std::string_view text, int pixelSize, bool bold, float maxWidth,
                          TextAlignH align, int outlinePx, std::string_view font = {});

    std::size_t CachedTextures() const { return textures_.Size(); }

private:
    // A stretch of a run drawn in one call: how far it moves the pen, and the space between its
    // last character and the next stretch's first (kerning, plus what keeps their ink apart).
    struct Piece {
        std::string_view text;
        int kernAfter = 0;
        int advance = 0;
    };
    // The run cut at every pair that needs moving: a kerning pair where SDL_ttf does not kern by
    // itself (FontSet), or two letters whose ink would touch.
    std::vector<Piece> Pieces(const FontSet::Run& run, int pixelSize) const;
    Line MeasureLine(std::string_view text, int pixelSize, bool bold, std::string_view font);
    float Width(std::string_view text, int pixelSize, bool bold, std::string_view font);
    SurfacePtr Compose(const Block& block, int pixelSize, bool bold, std::string_view font,
                       TextAlignH align, int outlinePx, bool outlineLayer);
    static std::string Key(std::string_view text, int pixelSize, bool bold, std::string_view font,
                           float maxWidth);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    LruCache<std::string, Block> layouts_;
    LruCache<std::string, int> fits_;
    LruCache<std::string, Texture> textures_;
};

}  // namespace engine
