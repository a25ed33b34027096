#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/LruCache.h"
#include "engine/render/SdlPtr.h"

namespace engine {

// The text faces: DejaVu Sans (regular and bold) first, WenQuanYi Micro Hei for every glyph
// DejaVu lacks (CJK), chosen per character so mixed text has no missing glyphs. Font files
// are read once; sized instances are opened on demand and kept in a small LRU.
class FontSet {
public:
    struct Run {
        std::string_view text;
        TTF_Font* font;
    };

    // Folders searched, in order, for the font files.
    explicit FontSet(std::vector<std::filesystem::path> searchDirs);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // assets/fonts/ first (a shipped font wins), then the system font folders.
    static std::vector<std::filesystem::path> DefaultSearchDirs(
        const std::filesystem::path& assetsRoot);

    // False when not even the primary face was found (logged once at construction).
    bool Usable() const { return !faces_.empty(); }
    bool HasFallback() const;

    // Splits `text` into runs that each use one font of the given pixel size.
    std::vector<Run> Runs(std::string_view text, int pixelSize, bool bold, int outline);
    // The primary font at this size (line metrics come from it); nullptr when unusable.
    TTF_Font* Primary(int pixelSize, bool bold, int outline);

private:
    enum class Slot : std::uint8_t { Regular, Bold, Fallback };
    struct FaceFile;
    struct FontKey {
        Slot slot;
        int size;
        bool bold;
        int outline;
        bool operator==(const FontKey&) const = default;
    };
    struct FontKeyHash {
        std::size_t operator()(const FontKey& k) const;
    };

    const FaceFile* Face(Slot slot) const;
    TTF_Font* Get(Slot slot, int size, bool bold, int outline);
    bool Provides(Slot slot, char32_t cp);

    std::vector<std::unique_ptr<FaceFile>> faces_;
    LruCache<FontKey, FontPtr, FontKeyHash> fonts_;
};

}  // namespace engine
