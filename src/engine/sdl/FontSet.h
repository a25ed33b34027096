#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/LruCache.h"
#include "engine/sdl/SdlPtr.h"

namespace engine {

// The text faces, by family name. A text names its family (empty: the default, DejaVu Sans);
// each character is drawn with the first of the family's face, the default face, Noto Sans CJK
// SC and WenQuanYi Micro Hei that has its glyph, so mixed text never shows a missing-glyph box
// where an installed font could draw it. Font files are mapped once; sized instances are opened
// on demand and kept in a small LRU.
//
// Families: "DejaVuSans" (the default), "DejaVuSans-Latin" and "DejaVuSans-Cyrillic" (the Latin
// and Cyrillic ranges of DejaVu Sans, served by its full face), "NotoSansCJK-SC" and
// "NotoSansCJK-JP" (Simplified Chinese and Japanese glyph forms, regular and bold weights;
// WenQuanYi where Noto is not installed) and "WenQuanYiMicroHei". An unknown name draws with the
// default family (logged once).
class FontSet {
public:
    struct Run {
        std::string_view text;
        TTF_Font* font;
    };
    // A font file that may hold a face, and the face's index inside a collection file.
    struct FaceSource {
        const char* name;
        long index;
    };

    // Folders searched, in order, for the font files.
    explicit FontSet(std::vector<std::filesystem::path> searchDirs);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // assets/fonts/ first (a shipped font wins), then the system font folders.
    static std::vector<std::filesystem::path> DefaultSearchDirs(
        const std::filesystem::path& assetsRoot);

    // False when not even the default face was found (logged once at construction).
    bool Usable() const { return defaultRegular_ >= 0; }
    // Whether text must be kerned by its callers: this SDL_ttf's shaping leaves the font's kerning
    // pairs out (probed at construction; with HarfBuzz, 2.20 does).
    bool KernsByHand() const { return kernsByHand_; }
    bool HasFallback() const { return scRegular_ >= 0 || wqy_ >= 0; }
    // Whether `family` names a known family (empty names the default).
    static bool IsKnownFamily(std::string_view family);
    // The file that draws `family`'s regular or bold face here; empty when none was found.
    std::filesystem::path FaceFile(std::string_view family, bool bold);
    // Whether `family` draws in this weight from a face designed for it (false: bold text would
    // be emboldened by stroking the regular outlines, which smears dense CJK glyphs).
    bool DrawsAtRealWeight(std::string_view family, bool bold);

    // The characters of `text` none of the family's faces can draw: they would show as a
    // missing-glyph box. Control characters (line breaks) are not drawn and never listed.
    std::vector<char32_t> Missing(std::string_view text, std::string_view family = {});
    // The characters of `text` the family's own faces lack (drawn by a fallback face, if any).
    std::vector<char32_t> NotInFamily(std::string_view text, std::string_view family);
    // Splits `text` into runs that each use one font of the given pixel size.
    std::vector<Run> Runs(std::string_view text, int pixelSize, bool bold, int outline,
                          std::string_view family = {});
    // The family's main font at this size (line metrics come from it); nullptr when unusable.
    TTF_Font* Primary(int pixelSize, bool bold, int outline, std::string_view family = {});

private:
    struct Face;
    struct FontKey {
        int face;
        int size;
        bool embolden;
        int outline;
        bool operator==(const FontKey&) const = default;
    };
    struct FontKeyHash {
        std::size_t operator()(const FontKey& k) const;
    };

    int Load(const FaceSource* files, const std::vector<std::filesystem::path>& searchDirs,
             bool boldFile);
    int DejaVuFace(bool bold) const;
    bool ShapingLeavesKerningOut();
    // Noto Sans CJK in the weight (regular where no bold file is found), else WenQuanYi.
    int CjkFace(bool japanese, bool bold) const;
    // The face index of the family's regular or bold face (falling back to the default family).
    int FaceOf(std::string_view family, bool bold);
    TTF_Font* Get(int face, int size, bool bold, int outline);
    bool Provides(int face, char32_t cp) const;
    // The first face of the family's chain that has the glyph; -1 when none has.
    int FaceFor(int primary, bool bold, char32_t cp) const;

    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<std::string> reportedUnknown_;
    int defaultRegular_ = -1;
    int defaultBold_ = -1;
    int scRegular_ = -1;
    int scBold_ = -1;
    int jpRegular_ = -1;
    int jpBold_ = -1;
    int wqy_ = -1;
    bool kernsByHand_ = false;
    LruCache<FontKey, FontPtr, FontKeyHash> fonts_;
};

}  // namespace engine
