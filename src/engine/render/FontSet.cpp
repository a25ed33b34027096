/*
 * Loads the font files, then splits text into runs according to which face has the glyphs. The
 * constructor keeps up to three faces in faces_, each with a small probe font; Runs asks the
 * probes through Provides, and Get opens or reuses the sized font a run needs. Open fonts read
 * from the file bytes held in faces_, so those bytes must outlive them. Font pointers handed out
 * belong to the cache fonts_, and a later call that evicts an entry closes its font.
 */
#include "engine/render/FontSet.h"

#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {
// Counts fonts, not bytes, because Get stores each one at cost 1.
constexpr std::size_t kOpenFontBudget = 48;

// Candidate file names per face, best first.
constexpr const char* kRegularNames[] = {"DejaVuSans.ttf", nullptr};
constexpr const char* kBoldNames[] = {"DejaVuSans-Bold.ttf", nullptr};
constexpr const char* kFallbackNames[] = {"wqy-microhei.ttc", "wqy-zenhei.ttc", nullptr};

std::vector<char> ReadAll(const std::filesystem::path& file) {
    // Opened at the end, so tellg gives the file size. A failed open or short read yields an empty
    // vector, which the constructor then reports as an unreadable font.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::vector<char> bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        bytes.clear();
    return bytes;
}
}  // namespace

struct FontSet::FaceFile {
    Slot slot;
    std::filesystem::path path;
    std::vector<char> bytes;  // fonts opened from memory share one copy of the file
    FontPtr probe;            // glyph coverage does not depend on size
};

// Shifts keep the fields mostly apart: Regular, size 16, bold, outline 2 gives 1048576 ^ 4 ^ 1 =
// 1048581. Overlaps for large values only cost speed, since equality compares the whole key.
std::size_t FontSet::FontKeyHash::operator()(const FontKey& k) const {
    return (static_cast<std::size_t>(k.slot) << 40) ^ (static_cast<std::size_t>(k.size) << 16) ^
           (static_cast<std::size_t>(k.outline) << 1) ^ static_cast<std::size_t>(k.bold);
}

std::vector<std::filesystem::path> FontSet::DefaultSearchDirs(
    const std::filesystem::path& assetsRoot) {
    return {assetsRoot / "fonts",
            "/usr/share/fonts/truetype/dejavu",
            "/usr/share/fonts/truetype/wqy",
            "/usr/share/fonts/TTF",
            "/usr/share/fonts/dejavu",
            "/usr/share/fonts/wenquanyi/wqy-microhei",
            "/usr/local/share/fonts"};
}

FontSet::FontSet(std::vector<std::filesystem::path> searchDirs) : fonts_(kOpenFontBudget) {
    auto find = [&](const char* const* names) -> std::filesystem::path {
        // Names are the outer loop, so a better name in the last folder beats a lesser one in the
        // first. The error_code overload makes a missing or unreadable folder count as no match
        // instead of throwing.
        for (; *names; ++names)
            for (const auto& dir : searchDirs) {
                std::error_code ec;
                if (std::filesystem::is_regular_file(dir / *names, ec))
                    return dir / *names;
            }
        return {};
    };
    // Regular must come first: the early returns below then leave faces_ empty, which is what
    // Usable tests.
    const std::pair<Slot, const char* const*> specs[] = {
        {Slot::Regular, kRegularNames}, {Slot::Bold, kBoldNames}, {Slot::Fallback, kFallbackNames}};
    for (auto [slot, names] : specs) {
        auto path = find(names);
        if (path.empty()) {
            Log::Error(std::string("font not found: ") + names[0]);
            if (slot == Slot::Regular)
                return;  // nothing else can stand in for the primary
            continue;
        }
        // The face sits behind a unique_ptr before the probe is opened, so its bytes keep their
        // address when faces_ grows.
        auto face = std::make_unique<FaceFile>(FaceFile{slot, path, ReadAll(path), nullptr});
        SDL_RWops* rw =
            SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
        // The 1 hands the stream to SDL_ttf, which frees it with the font or on failure.
        face->probe.reset(TTF_OpenFontRW(rw, 1, 16));
        if (!face->probe) {
            Log::Error("font unreadable: " + path.string() + ": " + TTF_GetError());
            if (slot == Slot::Regular)
                return;
            continue;
        }
        faces_.push_back(std::move(face));
    }
}

// Defined here because FaceFile is incomplete in the header. Members go in reverse order, so
// fonts_ closes its fonts before faces_ frees the bytes they read.
FontSet::~FontSet() = default;

bool FontSet::HasFallback() const {
    return Face(Slot::Fallback) != nullptr;
}

const FontSet::FaceFile* FontSet::Face(Slot slot) const {
    for (const auto& f : faces_)
        if (f->slot == slot)
            return f.get();
    return nullptr;
}

TTF_Font* FontSet::Get(Slot slot, int size, bool bold, int outline) {
    // Without a bold file, the regular face is emboldened by SDL_ttf.
    if (slot == Slot::Bold && !Face(Slot::Bold))
        slot = Slot::Regular;
    // Built after the slot is replaced, so emboldened regular fonts are cached under Regular with
    // bold set, apart from the plain ones.
    FontKey key{slot, size, bold, outline};
    if (FontPtr* hit = fonts_.Find(key))
        return hit->get();
    const FaceFile* face = Face(slot);
    if (!face)
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(face->bytes.data(), static_cast<int>(face->bytes.size()));
    FontPtr font(TTF_OpenFontRW(rw, 1, size));
    if (!font) {
        Log::Error("font " + face->path.string() + " failed at size " + std::to_string(size) +
                   ": " + TTF_GetError());
        return nullptr;
    }
    // Only a face that is not already bold gets the synthetic style; this includes the fallback
    // face in bold text.
    if (bold && slot != Slot::Bold)
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    if (outline > 0)
        TTF_SetFontOutline(font.get(), outline);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return fonts_.Put(key, std::move(font), 1).get();
}

bool FontSet::Provides(Slot slot, char32_t cp) {
    const FaceFile* face = Face(slot);
    return face && TTF_GlyphIsProvided32(face->probe.get(), cp) != 0;
}

TTF_Font* FontSet::Primary(int pixelSize, bool bold, int outline) {
    return Get(bold ? Slot::Bold : Slot::Regular, pixelSize, bold, outline);
}

std::vector<FontSet::Run> FontSet::Runs(std::string_view text, int pixelSize, bool bold,
                                        int outline) {
    std::vector<Run> runs;
    if (!Usable())
        return runs;
    Slot primary = bold ? Slot::Bold : Slot::Regular;
    Slot current = primary;
    std::size_t runStart = 0;
    for (const auto& cp : Utf8::Decode(text)) {
        // Characters both faces lack stay with the primary (it draws its missing-glyph box).
        Slot want = (!Provides(Slot::Regular, cp.value) && Provides(Slot::Fallback, cp.value))
                        ? Slot::Fallback
                        : primary;
        // The offset test avoids an empty run when the very first character needs the fallback. If
        // only the fallback has the middle character of "a中b", the offsets are 0, 1 and 4: "a" is
        // pushed at 1, the middle one at 4, and "b" after the loop.
        if (want != current && cp.offset > runStart) {
            runs.push_back({text.substr(runStart, cp.offset - runStart),
                            Get(current, pixelSize, bold, outline)});
            runStart = cp.offset;
        }
        current = want;
    }
    if (runStart < text.size())
        runs.push_back({text.substr(runStart), Get(current, pixelSize, bold, outline)});
    // A font that failed to open leaves a run without a font; drop it rather than crash.
    std::erase_if(runs, [](const Run& r) { return r.font == nullptr; });
    // The runs view the caller's text, so they must not outlive it. One call uses at most two
    // cache entries, so opening the second font cannot evict the first.
    return runs;
}

}  // namespace engine
