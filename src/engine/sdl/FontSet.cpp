#include "engine/sdl/FontSet.h"

#include <algorithm>
#include <climits>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>

#include "engine/Log.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {
// Each open size holds a face and its glyph cache (about 0.2 MiB). The whole demo shows about
// 50 sizes, weights and outlines, a screen and its popups well under 24; more open fonts only
// keep the sizes of screens left behind.
constexpr std::size_t kOpenFontBudget = 24;

// Candidate files per face, best first, with the face's index inside a collection file.
constexpr FontSet::FaceSource kRegularFiles[] = {{"DejaVuSans.ttf", 0}, {nullptr, 0}};
constexpr FontSet::FaceSource kBoldFiles[] = {{"DejaVuSans-Bold.ttf", 0}, {nullptr, 0}};
// Noto Sans CJK collections: face 0 is Japanese, face 2 Simplified Chinese. Both weights are
// real designs, so CJK bold text is never emboldened by stroking the regular outlines.
constexpr FontSet::FaceSource kScRegularFiles[] = {{"NotoSansCJK-Regular.ttc", 2}, {nullptr, 0}};
constexpr FontSet::FaceSource kScBoldFiles[] = {{"NotoSansCJK-Bold.ttc", 2}, {nullptr, 0}};
constexpr FontSet::FaceSource kJpRegularFiles[] = {{"NotoSansCJK-Regular.ttc", 0}, {nullptr, 0}};
constexpr FontSet::FaceSource kJpBoldFiles[] = {{"NotoSansCJK-Bold.ttc", 0}, {nullptr, 0}};
// One weight only: the last resort where Noto Sans CJK is not installed.
constexpr FontSet::FaceSource kWqyFiles[] = {
    {"wqy-microhei.ttc", 0}, {"wqy-zenhei.ttc", 0}, {nullptr, 0}};

// The family names texts may ask for. The DejaVu ranges are all in the one full face.
enum class Family : std::uint8_t { DejaVu, ChineseSc, Japanese, WenQuanYi };
struct FamilyName {
    const char* name;
    Family family;
};
constexpr FamilyName kFamilies[] = {
    {"DejaVuSans", Family::DejaVu},          {"DejaVuSans-Latin", Family::DejaVu},
    {"DejaVuSans-Cyrillic", Family::DejaVu}, {"NotoSansCJK-SC", Family::ChineseSc},
    {"NotoSansCJK-JP", Family::Japanese},    {"WenQuanYiMicroHei", Family::WenQuanYi}};

const FamilyName* FindFamily(std::string_view name) {
    for (const FamilyName& f : kFamilies)
        if (name == f.name)
            return &f;
    return nullptr;
}

// A read-only view of a font file. Mapped, so a 20 MB CJK collection costs only the pages the
// glyphs drawn touch; read into memory where mapping fails.
class FontBytes {
public:
    explicit FontBytes(const std::filesystem::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_size > 0) {
            size_ = static_cast<std::size_t>(info.st_size);
            void* at = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                mapped_ = at;
            } else {
                copy_.resize(size_);
                if (::pread(fd, copy_.data(), size_, 0) != static_cast<ssize_t>(size_))
                    copy_.clear();
                size_ = copy_.size();
            }
        }
        ::close(fd);
    }
    ~FontBytes() {
        if (mapped_)
            ::munmap(mapped_, size_);
    }
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;

    const void* Data() const { return mapped_ ? mapped_ : copy_.data(); }
    int Size() const { return static_cast<int>(std::min<std::size_t>(size_, INT_MAX)); }

private:
    void* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::vector<char> copy_;
};
}  // namespace

struct FontSet::Face {
    std::filesystem::path path;
    long index = 0;                    // the face inside a collection file
    std::unique_ptr<FontBytes> bytes;  // every sized font of the face reads the one view
    FontPtr probe;                     // glyph coverage does not depend on size
    bool boldFile = false;             // the file itself is bold; no emboldening needed
};

std::size_t FontSet::FontKeyHash::operator()(const FontKey& k) const {
    return (static_cast<std::size_t>(k.face) << 40) ^ (static_cast<std::size_t>(k.size) << 16) ^
           (static_cast<std::size_t>(k.outline) << 1) ^ static_cast<std::size_t>(k.embolden);
}

std::vector<std::filesystem::path> FontSet::DefaultSearchDirs(
    const std::filesystem::path& assetsRoot) {
    return {assetsRoot / "fonts",
            "/usr/share/fonts/truetype/dejavu",
            "/usr/share/fonts/opentype/noto",
            "/usr/share/fonts/truetype/wqy",
            "/usr/share/fonts/TTF",
            "/usr/share/fonts/dejavu",
            "/usr/share/fonts/noto-cjk",
            "/usr/share/fonts/google-noto-cjk",
            "/usr/share/fonts/wenquanyi/wqy-microhei",
            "/usr/local/share/fonts"};
}

FontSet::FontSet(std::vector<std::filesystem::path> searchDirs) : fonts_(kOpenFontBudget) {
    defaultRegular_ = Load(kRegularFiles, searchDirs, false);
    if (defaultRegular_ < 0)
        return;  // nothing else can stand in for the default face
    defaultBold_ = Load(kBoldFiles, searchDirs, true);
    scRegular_ = Load(kScRegularFiles, searchDirs, false);
    scBold_ = Load(kScBoldFiles, searchDirs, true);
    jpRegular_ = Load(kJpRegularFiles, searchDirs, false);
    jpBold_ = Load(kJpBoldFiles, searchDirs, true);
    wqy_ = Load(kWqyFiles, searchDirs, false);
    if (scRegular_ < 0 && wqy_ >= 0)
        Log::Error("font: Noto Sans CJK not found; Chinese and Japanese draw with WenQuanYi");
    kernsByHand_ = ShapingLeavesKerningOut();
}

bool FontSet::ShapingLeavesKerningOut() {
    // "AV" has a kerning pair in the default face: measured as about the sum of its advances,
    // the shaping did not apply it.
    TTF_Font* font = Get(defaultRegular_, 64, false, 0);
    const int kern = font ? TTF_GetFontKerningSizeGlyphs32(font, 'A', 'V') : 0;
    if (kern == 0)
        return false;
    int a = 0, v = 0, unused = 0, width = 0, height = 0;
    TTF_GlyphMetrics32(font, 'A', &unused, &unused, &unused, &unused, &a);
    TTF_GlyphMetrics32(font, 'V', &unused, &unused, &unused, &unused, &v);
    if (TTF_SizeUTF8(font, "AV", &width, &height) != 0)
        return false;
    // Hinting moves the measure by a pixel; a kerned pair is at least half its kerning narrower.
    return width > a + v + kern / 2;
}

FontSet::~FontSet() = default;

int FontSet::Load(const FaceSource* files, const std::vector<std::filesystem::path>& dirs,
                  bool boldFile) {
    std::filesystem::path path;
    long index = 0;
    for (const FaceSource* f = files; f->name && path.empty(); ++f)
        for (const auto& dir : dirs) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(dir / f->name, ec)) {
                path = dir / f->name;
                index = f->index;
                break;
            }
        }
    if (path.empty()) {
        Log::Error(std::string("font not found: ") + files[0].name);
        return -1;
    }
    auto face = std::make_unique<Face>();
    face->path = path;
    face->index = index;
    face->boldFile = boldFile;
    face->bytes = std::make_unique<FontBytes>(path);
    SDL_RWops* rw = SDL_RWFromConstMem(face->bytes->Data(), face->bytes->Size());
    face->probe.reset(TTF_OpenFontIndexRW(rw, 1, 16, index));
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

int FontSet::DejaVuFace(bool bold) const {
    // Without a bold file, the regular face is emboldened by SDL_ttf.
    return bold && defaultBold_ >= 0 ? defaultBold_ : defaultRegular_;
}

int FontSet::CjkFace(bool japanese, bool bold) const {
    const int regular = japanese ? jpRegular_ : scRegular_;
    const int heavy = japanese ? jpBold_ : scBold_;
    if (bold && heavy >= 0)
        return heavy;
    return regular >= 0 ? regular : wqy_;
}

int FontSet::FaceOf(std::string_view family, bool bold) {
    const FamilyName* known = FindFamily(family);
    if (!known && !family.empty() &&
        std::find(reportedUnknown_.begin(), reportedUnknown_.end(), family) ==
            reportedUnknown_.end()) {
        reportedUnknown_.emplace_back(family);
        Log::Error("font family unknown: " + std::string(family) + "; drawing with DejaVuSans");
    }
    int face = -1;
    switch (known ? known->family : Family::DejaVu) {
        case Family::DejaVu:
            break;
        case Family::ChineseSc:
            face = CjkFace(false, bold);
            break;
        case Family::Japanese:
            face = CjkFace(true, bold);
            break;
        case Family::WenQuanYi:
            face = wqy_ >= 0 ? wqy_ : CjkFace(false, bold);
            break;
    }
    return face >= 0 ? face : DejaVuFace(bold);
}

std::filesystem::path FontSet::FaceFile(std::string_view family, bool bold) {
    const int face = Usable() ? FaceOf(family, bold) : -1;
    return face < 0 ? std::filesystem::path{} : faces_[static_cast<std::size_t>(face)]->path;
}

bool FontSet::DrawsAtRealWeight(std::string_view family, bool bold) {
    const int face = Usable() ? FaceOf(family, bold) : -1;
    return face >= 0 && (!bold || faces_[static_cast<std::size_t>(face)]->boldFile);
}

TTF_Font* FontSet::Get(int face, int size, bool bold, int outline) {
    if (face < 0)
        return nullptr;
    const Face& file = *faces_[static_cast<std::size_t>(face)];
    const bool embolden = bold && !file.boldFile;
    FontKey key{face, size, embolden, outline};
    if (FontPtr* hit = fonts_.Find(key))
        return hit->get();
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes->Data(), file.bytes->Size());
    FontPtr font(TTF_OpenFontIndexRW(rw, 1, size, file.index));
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
    TTF_SetFontKerning(font.get(), 1);
    return fonts_.Put(key, std::move(font), 1).get();
}

bool FontSet::Provides(int face, char32_t cp) const {
    return face >= 0 &&
           TTF_GlyphIsProvided32(faces_[static_cast<std::size_t>(face)]->probe.get(), cp) != 0;
}

int FontSet::FaceFor(int primary, bool bold, char32_t cp) const {
    // The family's face, then the default face, then the CJK faces.
    const int chain[] = {primary, DejaVuFace(bold), CjkFace(false, bold), wqy_};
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

std::vector<char32_t> FontSet::NotInFamily(std::string_view text, std::string_view family) {
    std::vector<char32_t> missing;
    if (!Usable())
        return missing;
    for (bool bold : {false, true}) {
        const int face = FaceOf(family, bold);
        for (const auto& cp : Utf8::Decode(text))
            if (cp.value >= 0x20 && !Provides(face, cp.value) &&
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
