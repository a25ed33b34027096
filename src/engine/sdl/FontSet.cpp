#include "engine/sdl/FontSet.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {
// Each open size holds a face and its glyph cache (about 0.2 MiB). The whole demo shows about
// 50 sizes, weights and outlines, a screen and its popups well under 24; more open fonts only
// keep the sizes of screens left behind.
constexpr std::size_t kOpenFontBudget = 24;

// Candidate file names per face, best first.
constexpr const char* kRegularNames[] = {"DejaVuSans.ttf", nullptr};
constexpr const char* kBoldNames[] = {"DejaVuSans-Bold.ttf", nullptr};
constexpr const char* kCjkNames[] = {"wqy-microhei.ttc", "wqy-zenhei.ttc", nullptr};

// The family names texts may ask for. The DejaVu ranges are all in the one full face.
enum class Family : std::uint8_t { DejaVu, Cjk };
struct FamilyName {
    const char* name;
    Family family;
};
constexpr FamilyName kFamilies[] = {{"DejaVuSans", Family::DejaVu},
                                    {"DejaVuSans-Latin", Family::DejaVu},
                                    {"DejaVuSans-Cyrillic", Family::DejaVu},
                                    {"WenQuanYiMicroHei", Family::Cjk}};

const FamilyName* FindFamily(std::string_view name) {
    for (const FamilyName& f : kFamilies)
        if (name == f.name)
            return &f;
    return nullptr;
}

// Each open font reads its file as it needs glyphs instead of holding a copy of it: the CJK
// face alone is 5 MiB, of which a screen's few characters touch a sliver.
FontPtr OpenAt(const std::filesystem::path& file, int size) {
    return FontPtr(TTF_OpenFont(file.string().c_str(), size));
}
}  // namespace

struct FontSet::Face {
    std::filesystem::path path;
    FontPtr probe;          // glyph coverage does not depend on size
    bool boldFile = false;  // the file itself is bold; no emboldening needed
};

std::size_t FontSet::FontKeyHash::operator()(const FontKey& k) const {
    return (static_cast<std::size_t>(k.face) << 40) ^ (static_cast<std::size_t>(k.size) << 16) ^
           (static_cast<std::size_t>(k.outline) << 1) ^ static_cast<std::size_t>(k.embolden);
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
    defaultRegular_ = Load(kRegularNames, searchDirs);
    if (defaultRegular_ < 0)
        return;  // nothing else can stand in for the default face
    defaultBold_ = Load(kBoldNames, searchDirs);
    if (defaultBold_ >= 0)
        faces_[static_cast<std::size_t>(defaultBold_)]->boldFile = true;
    fallback_ = Load(kCjkNames, searchDirs);
}

FontSet::~FontSet() = default;

int FontSet::Load(const char* const* names, const std::vector<std::filesystem::path>& dirs) {
    std::filesystem::path path;
    for (const char* const* n = names; *n && path.empty(); ++n)
        for (const auto& dir : dirs) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(dir / *n, ec)) {
                path = dir / *n;
                break;
            }
        }
    if (path.empty()) {
        Log::Error(std::string("font not found: ") + names[0]);
        return -1;
    }
    auto face = std::make_unique<Face>(Face{path, nullptr});
    face->probe = OpenAt(path, 16);
    if (!face->probe) {
        Log::Error("font unreadable: " + path.string() + ": " + TTF_GetError());
        return -1;
    }
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size()) - 1;
}

bool FontSet::IsKnownFamily(std::string_view family) {
    return family.empty() || FindFamily(family) != nullptr;
}

int FontSet::FaceOf(std::string_view family, bool bold) {
    const FamilyName* known = FindFamily(family);
    if (!known && !family.empty() &&
        std::find(reportedUnknown_.begin(), reportedUnknown_.end(), family) ==
            reportedUnknown_.end()) {
        reportedUnknown_.emplace_back(family);
        Log::Error("font family unknown: " + std::string(family) + "; drawing with DejaVuSans");
    }
    if (known && known->family == Family::Cjk && fallback_ >= 0)
        return fallback_;  // one weight; bold is emboldened
    // Without a bold file, the regular face is emboldened by SDL_ttf.
    return bold && defaultBold_ >= 0 ? defaultBold_ : defaultRegular_;
}

std::filesystem::path FontSet::FaceFile(std::string_view family, bool bold) {
    const int face = Usable() ? FaceOf(family, bold) : -1;
    return face < 0 ? std::filesystem::path{} : faces_[static_cast<std::size_t>(face)]->path;
}

TTF_Font* FontSet::Get(int face, int size, bool bold, int outline) {
    if (face < 0)
        return nullptr;
    const Face& file = *faces_[static_cast<std::size_t>(face)];
    const bool embolden = bold && !file.boldFile;
    FontKey key{face, size, embolden, outline};
    if (FontPtr* hit = fonts_.Find(key))
        return hit->get();
    FontPtr font = OpenAt(file.path, size);
    if (!font) {
        Log::Error("font " + file.path.string() + " failed at size " + std::to_string(size) + ": " +
                   TTF_GetError());
        return nullptr;
    }
    if (embolden)
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    if (outline > 0)
        TTF_SetFontOutline(font.get(), outline);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return fonts_.Put(key, std::move(font), 1).get();
}

bool FontSet::Provides(int face, char32_t cp) const {
    return face >= 0 &&
           TTF_GlyphIsProvided32(faces_[static_cast<std::size_t>(face)]->probe.get(), cp) != 0;
}

int FontSet::FaceFor(int primary, bool bold, char32_t cp) const {
    // The family's face, then the default face, then the CJK face.
    const int chain[] = {primary, bold && defaultBold_ >= 0 ? defaultBold_ : defaultRegular_,
                         fallback_};
    for (int face : chain)
        if (Provides(face, cp))
            return face;
    return -1;
}

std::vector<char32_t> FontSet::Missing(std::string_view text, std::string_view family) {
    std::vector<char32_t> missing;
    if (!Usable())
        return missing;
    for (bool bold : {false, true}) {
        const int primary = FaceOf(family, bold);
        for (const auto& cp : Utf8::Decode(text))
            if (cp.value >= 0x20 && FaceFor(primary, bold, cp.value) < 0 &&
                std::find(missing.begin(), missing.end(), cp.value) == missing.end())
                missing.push_back(cp.value);
    }
    return missing;
}

TTF_Font* FontSet::Primary(int pixelSize, bool bold, int outline, std::string_view family) {
    if (!Usable())
        return nullptr;
    return Get(FaceOf(family, bold), pixelSize, bold, outline);
}

std::vector<FontSet::Run> FontSet::Runs(std::string_view text, int pixelSize, bool bold,
                                        int outline, std::string_view family) {
    std::vector<Run> runs;
    if (!Usable())
        return runs;
    const int primary = FaceOf(family, bold);
    int current = primary;
    std::size_t runStart = 0;
    for (const auto& cp : Utf8::Decode(text)) {
        // No face has it: the primary draws its missing-glyph box.
        const int found = FaceFor(primary, bold, cp.value);
        const int want = found < 0 ? primary : found;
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
    return runs;
}

}  // namespace engine
