#include "drawing/extras/BookInfinity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace qb {
namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kShadowAlpha = 0.35f;
constexpr float kFlapShadowAlpha = 0.09f;
constexpr float kFlapShadowWidth = 14.0f;
// The flap's tone at the fold, against the paper colour beyond the bend.
constexpr float kFoldShade = 0.86f;
constexpr float kFoldBand = 110.0f;

float Distance2D(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Signed side of `p` against the fold between the page corner and where it was pulled:
// <= 0 on the corner's new side (the page still lies flat there), > 0 where it folds over.
float FoldSide(const Vec3& p, const Vec3& corner, const Vec3& pageCorner) {
    const float toCorner =
        (p.x - corner.x) * (p.x - corner.x) + (p.y - corner.y) * (p.y - corner.y);
    const float toPage =
        (p.x - pageCorner.x) * (p.x - pageCorner.x) + (p.y - pageCorner.y) * (p.y - pageCorner.y);
    return toCorner - toPage;
}

// Keeps the part of a convex polygon where keep(side) holds (Sutherland-Hodgman, one edge).
template <typename Side>
std::vector<Vec3> ClipBySide(const std::vector<Vec3>& polygon, Side side, bool keepPositive) {
    std::vector<Vec3> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& a = polygon[i];
        const Vec3& b = polygon[(i + 1) % n];
        const float sa = keepPositive ? side(a) : -side(a);
        const float sb = keepPositive ? side(b) : -side(b);
        if (sa >= 0)
            out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            const float t = sa / (sa - sb);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
        }
    }
    return out;
}

// The lowest and highest y a convex polygon covers at x ({+inf, -inf} when it misses x).
std::pair<float, float> VerticalExtent(const std::vector<Vec3>& polygon, float x) {
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3& a = polygon[i];
        const Vec3& b = polygon[(i + 1) % n];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
            continue;
        const float y = a.x == b.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        low = std::min({low, y, a.x == b.x ? b.y : y});
        high = std::max({high, y, a.x == b.x ? b.y : y});
    }
    return {low, high};
}

Vec3 Reflect(const Vec3& p, const Vec3& corner, const Vec3& pageCorner) {
    const float nx = pageCorner.x - corner.x, ny = pageCorner.y - corner.y;
    const float len = std::hypot(nx, ny);
    if (len <= 0)
        return p;
    const float ux = nx / len, uy = ny / len;
    const float mx = (corner.x + pageCorner.x) / 2, my = (corner.y + pageCorner.y) / 2;
    const float d = (p.x - mx) * ux + (p.y - my) * uy;
    return {p.x - 2 * d * ux, p.y - 2 * d * uy, 0};
}

}  // namespace

void BookInfinity::Awake() {
    SetUp();
}

void BookInfinity::SetUp() {
    const float pageWidth = (bookRect.w - 1) / 2;
    const float pageHeight = bookRect.h;
    sb = {0, -pageHeight / 2, 0};
    ebr = {pageWidth, -pageHeight / 2, 0};
    ebl = {-pageWidth, -pageHeight / 2, 0};
    st = {0, pageHeight / 2, 0};
    radius1 = Distance2D(sb, ebr);
    radius2 = std::hypot(pageWidth, pageHeight);
    c = f = ebr;
    // Every page is a page-sized rectangle measured from its lower left corner.
    for (BookPage* page : {&Left, &LeftNext, &Right, &RightNext})
        page->Page.size = {pageWidth, pageHeight};
    RightNext.ShowAt(sb, {0, 0});
    LeftNext.ShowAt(ebl, {0, 0});
    Left.Page = Right.Page = RightNext.Page;
    Left.active = Right.active = false;
}

std::string BookInfinity::PageSprite(int pageNumber) const {
    if (bookPages.empty())
        return background;
    const int count = TotalPageCount();
    const int index = ((pageNumber % count) + count) % count;
    const std::string& sprite = bookPages[static_cast<std::size_t>(index)].MainImage;
    if (sprite.empty()) {
        engine::Log::Error("BookInfinity: page " + std::to_string(index) +
                           " has no picture; it shows the background");
        return background;
    }
    return sprite;
}

Vec3 BookInfinity::CalcCPosition(const Vec3& followLocation) const {
    Vec3 corner = followLocation;
    corner.z = 0;
    if (Distance2D(corner, sb) >= radius1) {
        const float a = std::atan2(followLocation.y - sb.y, followLocation.x - sb.x);
        corner = {sb.x + radius1 * std::cos(a), sb.y + radius1 * std::sin(a), sb.z};
    }
    if (Distance2D(corner, st) > radius2) {
        const float b = std::atan2(corner.y - st.y, corner.x - st.x);
        corner = {st.x + radius2 * std::cos(b), st.y + radius2 * std::sin(b), st.z};
    }
    return corner;
}

BookInfinity::Fold BookInfinity::CalcT0T1Angle(const Vec3& corner, const Vec3& bookCorner) const {
    const Vec3 t0{(corner.x + bookCorner.x) / 2, (corner.y + bookCorner.y) / 2, 0};
    const float k = std::tan(std::atan2(bookCorner.y - t0.y, bookCorner.x - t0.x));
    Fold fold;
    fold.t1 = {t0.x - (bookCorner.y - t0.y) * k, sb.y, 0};
    // The fold never crosses the spine to the far side of the corner.
    if ((corner.x < sb.x && fold.t1.x > sb.x) || (corner.x > sb.x && fold.t1.x < sb.x))
        fold.t1.x = sb.x;
    fold.angle = std::atan2(sb.y - t0.y, fold.t1.x - t0.x) * kRadToDeg;
    return fold;
}

void BookInfinity::DragRightPageToPoint(const Vec3& point) {
    // A new turn takes over from a page still falling back or turning over.
    tweenHandle_.Cancel();
    tweening_ = false;
    // Captured before the turn begins, so the page does not draw itself into its own picture.
    if (!Left.Image.texture) {
        Left.Image.texture = CaptureScreenNow();
        ownsTexture_ = Left.Image.texture != 0;
    }
    mode = FlipModeInfinity::RightToLeft;
    pageDragging = true;
    f = point;
    LayTurningPage();
    RightNext.Image.sprite = PageSprite(turnedPages_);
    UpdateBookRTLToPoint(f);
}

void BookInfinity::LayTurningPage() {
    Left.ShowAt(RightNext.Page.position, {0, 0});
    Right.ShowAt(RightNext.Page.position, {0, 0});
}

engine::TextureId BookInfinity::CaptureScreenNow() {
    engine::Engine& engine = Object().GetEngine();
    engine::Renderer* renderer = engine.GetRenderer();
    if (!renderer) {
        // Nothing is drawn in this run, so nobody sees the page either.
        engine::Log::Info("BookInfinity: no renderer; the page turns without a picture");
        return 0;
    }
    // The frame the player saw last is the page's picture. Only a run that does not draw
    // every frame (the headless driver) has none on hand and draws it now.
    const auto& time = engine.Time();
    if (!(time.frame > 0 && renderer->HoldsFrame(time.frame - 1))) {
        engine.RunLayout();
        renderer->RenderFrame(engine);
    }
    const engine::TextureId texture = renderer->CaptureScreen();
    if (!texture)
        engine::Log::Error("BookInfinity: the screen capture failed; the page turns blank");
    return texture;
}

void BookInfinity::UpdateBookRTLToPoint(const Vec3& followLocation) {
    mode = FlipModeInfinity::RightToLeft;
    f = followLocation;
    c = CalcCPosition(followLocation);
    // The page's back lies with its corner on the pulled corner and its bottom edge running
    // to where the fold meets the bottom.
    const Fold fold = CalcT0T1Angle(c, ebr);
    Right.Page.position = c;
    Right.Page.rotation = std::atan2(fold.t1.y - c.y, fold.t1.x - c.x) * kRadToDeg;
}

bool BookInfinity::TurnsOverAt(const Vec3& corner) const {
    const float dLeft = Distance2D(corner, ebl);
    const float dRight = Distance2D(corner, ebr);
    if (mode == FlipModeInfinity::RightToLeft)
        return !(dRight < dLeft);
    return !(dRight > dLeft);
}

void BookInfinity::ReleasePage() {
    if (!pageDragging)
        return;
    pageDragging = false;
    const bool rtl = mode == FlipModeInfinity::RightToLeft;
    if (TurnsOverAt(c))
        TweenTo(rtl ? ebl : ebr, kReleaseSeconds, [this] { Flip(); });
    else
        TweenTo(rtl ? ebr : ebl, kReleaseSeconds, [this] { EndTurn(); });
}

struct BookInfinity::Tween {
    Vec3 step;
    int remaining = 0;
    std::function<void()> onFinish;
};

void BookInfinity::TweenTo(const Vec3& to, float duration, std::function<void()> onFinish) {
    tweenHandle_.Cancel();
    tweening_ = true;
    const int steps = std::max(1, static_cast<int>(duration / kTweenStep));
    auto tween = std::make_shared<Tween>();
    tween->step = {(to.x - f.x) / steps, (to.y - f.y) / steps, 0};
    tween->remaining = steps - 1;
    tween->onFinish = std::move(onFinish);
    TweenStep(tween);
}

// One step of the tween; the shared record outlives each waiting routine, and the completion
// is moved out before it runs, so it may start another tween (or end the book) safely.
void BookInfinity::TweenStep(const std::shared_ptr<Tween>& tween) {
    if (tween->remaining <= 0) {
        tweening_ = false;
        std::function<void()> finish = std::move(tween->onFinish);
        tween->onFinish = nullptr;
        if (finish)
            finish();
        return;
    }
    --tween->remaining;
    UpdateBookRTLToPoint({f.x + tween->step.x, f.y + tween->step.y, 0});
    // Owned by the book's object: a book destroyed mid-tween takes the rest of it along.
    tweenHandle_ = Object().GetEngine().Routines().After(
        kTweenStep, [this, tween] { TweenStep(tween); }, &Object());
}

void BookInfinity::Flip() {
    ++turnedPages_;
    EndTurn();
    OnFlip.Emit();
}

void BookInfinity::EndTurn() {
    pageDragging = false;
    hasTouch_ = false;
    handHeld_ = false;
    c = f = ebr;
    Left.active = Right.active = false;
    ReleaseCapture();
}

void BookInfinity::ReleaseCapture() {
    if (ownsTexture_)
        if (engine::Renderer* renderer = Object().GetEngine().GetRenderer())
            renderer->ReleaseTexture(Left.Image.texture);
    Left.Image.texture = 0;
    ownsTexture_ = false;
}

void BookInfinity::Update() {
    if (!pageDragging || !interactable || tweening_ || !hasTouch_)
        return;
    const float pull =
        std::min(1.0f, std::max(0.0f, 10.0f * Object().GetEngine().Time().deltaTime));
    UpdateBookRTLToPoint({f.x + (touch_.x - f.x) * pull, f.y + (touch_.y - f.y) * pull, 0});
}

void BookInfinity::OnDestroy() {
    tweenHandle_.Cancel();
    ReleaseCapture();
}

bool BookInfinity::NearGrabCorner(engine::Vec2 canvasPoint) const {
    const engine::Vec2 corner = ToCanvas(ebr);
    return std::hypot(canvasPoint.x - corner.x, canvasPoint.y - corner.y) <= kGrabRadius &&
           PageRect().Contains(canvasPoint);
}

bool BookInfinity::HitTest(engine::Vec2 screenPoint) const {
    if (IsTurning())
        return PageRect().Contains(screenPoint);
    return interactable && NearGrabCorner(screenPoint);
}

void BookInfinity::OnPointerDown(engine::PointerEventData& data) {
    // A press while a page turns only stops the input from reaching what lies below.
    if (IsTurning() || !interactable || !NearGrabCorner(data.position))
        return;
    handHeld_ = true;
    DragRightPageToPoint(FromCanvas(data.position));
    SetTouchPoint(data.position);
    data.Use();
}

void BookInfinity::OnDrag(engine::PointerEventData& data) {
    if (handHeld_ && pageDragging)
        SetTouchPoint(data.position);
}

void BookInfinity::OnPointerUp(engine::PointerEventData&) {
    if (!handHeld_ || !pageDragging)
        return;
    // Judged where the corner is, not where the finger is: the corner lags it a little.
    handHeld_ = false;
    ReleasePage();
}

engine::Vec2 BookInfinity::ToCanvas(const Vec3& p) const {
    return {bookRect.x + bookRect.w / 2 + p.x, bookRect.y + bookRect.h / 2 - p.y};
}

Vec3 BookInfinity::FromCanvas(engine::Vec2 p) const {
    return {p.x - (bookRect.x + bookRect.w / 2), (bookRect.y + bookRect.h / 2) - p.y, 0};
}

engine::Rect BookInfinity::PageRect() const {
    return {bookRect.x + bookRect.w / 2, bookRect.y, bookRect.w / 2, bookRect.h};
}

std::vector<Vec3> BookInfinity::PageCorners() const {
    const std::array<Vec3, 4> corners = Left.Page.Corners();
    return {corners.begin(), corners.end()};
}

std::vector<Vec3> BookInfinity::FlatPart() const {
    const Vec3 corner = c, page = ebr;
    return ClipBySide(
        PageCorners(), [&](const Vec3& p) { return FoldSide(p, corner, page); }, false);
}

std::vector<Vec3> BookInfinity::FoldedPart() const {
    if (Distance2D(c, ebr) < 0.5f)
        return {};
    const Vec3 corner = c, page = ebr;
    std::vector<Vec3> part = ClipBySide(
        PageCorners(), [&](const Vec3& p) { return FoldSide(p, corner, page); }, true);
    for (Vec3& p : part)
        p = Reflect(p, corner, page);
    return part;
}

void BookInfinity::DrawPolygon(engine::RenderContext& ctx, const std::vector<Vec3>& polygon,
                               engine::TextureId texture, engine::Color color,
                               bool mirrored) const {
    if (polygon.size() < 3)
        return;
    std::vector<engine::GeometryVertex> vertices;
    const float w = std::max(1.0f, bookRect.w / 2), h = std::max(1.0f, st.y - sb.y);
    // Kept just inside the texture: SDL's software rasteriser reads past the last texel at 1.
    constexpr float kUvMax = 0.998f;
    for (const Vec3& p : polygon) {
        const engine::Vec2 uv{std::clamp(p.x / w, 0.0f, kUvMax),
                              std::clamp((st.y - p.y) / h, 0.0f, kUvMax)};
        // Whole pixels: the software rasteriser walks past the texture on fractional edges.
        const engine::Vec2 at = ToCanvas(p);
        vertices.push_back(
            {{std::round(at.x), std::round(at.y)}, mirrored ? engine::Vec2{} : uv, color});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    ctx.DrawGeometry(texture, vertices, indices);
}

// The flat part of the captured page as thin upright strips, each a plain rectangle of the
// capture. SDL's software renderer draws textured rectangles reliably but faults on textured
// triangles of other shapes, so the slanted fold edge is stepped at kStripWidth.
void BookInfinity::DrawFlatStrips(engine::RenderContext& ctx) const {
    const std::vector<Vec3> flat = FlatPart();
    const engine::TextureId texture = Left.Image.texture;
    if (flat.size() < 3 || !texture)
        return;
    const float w = std::max(1.0f, bookRect.w / 2), h = std::max(1.0f, st.y - sb.y);
    const engine::Vec2 page = ToCanvas({0, st.y, 0});  // the page's top left on the canvas
    const int indices[] = {0, 1, 2, 0, 2, 3};
    for (float x0 = 0; x0 < ebr.x; x0 += kStripWidth) {
        const float x1 = std::min(ebr.x, x0 + kStripWidth);
        // The strip spans what the part covers at both of its sides, so it never pokes past
        // the fold (the part is convex); the sliver it leaves lies under the folded flap.
        const auto [low0, high0] = VerticalExtent(flat, x0);
        const auto [low1, high1] = VerticalExtent(flat, x1);
        const float low = std::max(low0, low1), high = std::min(high0, high1);
        if (high <= low)
            continue;
        // Whole pixels, and the capture read from exactly those pixels: texture coordinates
        // taken before rounding would stretch a cut strip by a fraction of a pixel, and the
        // strips' edges would step against each other.
        const engine::Vec2 tl = ToCanvas({x0, high, 0}), br = ToCanvas({x1, low, 0});
        const float left = std::round(tl.x), right = std::round(br.x);
        const float top = std::round(tl.y), bottom = std::round(br.y);
        const float u0 = std::clamp((left - page.x) / w, 0.0f, 1.0f);
        const float u1 = std::clamp((right - page.x) / w, 0.0f, 1.0f);
        const float v0 = std::clamp((top - page.y) / h, 0.0f, 1.0f);
        const float v1 = std::clamp((bottom - page.y) / h, 0.0f, 1.0f);
        const engine::GeometryVertex v[] = {{{left, top}, {u0, v0}},
                                            {{right, top}, {u1, v0}},
                                            {{right, bottom}, {u1, v1}},
                                            {{left, bottom}, {u0, v1}}};
        ctx.DrawGeometry(texture, v, indices);
    }
}

void BookInfinity::DrawFoldShadow(engine::RenderContext& ctx) const {
    // The fold line's stretch across the page: the flat part's points that lie on it.
    std::vector<Vec3> onFold;
    for (const Vec3& p : FlatPart())
        if (std::fabs(Distance2D(p, c) - Distance2D(p, ebr)) < 0.5f)
            onFold.push_back(p);
    if (onFold.size() < 2)
        return;
    const float nx = ebr.x - c.x, ny = ebr.y - c.y;
    const float len = std::hypot(nx, ny);
    if (len <= 0)
        return;
    const float reach = std::min(kShadowWidth, len / 2);
    const Vec3 a = onFold.front(), b = onFold.back();
    const Vec3 a2{a.x + nx / len * reach, a.y + ny / len * reach, 0};
    const Vec3 b2{b.x + nx / len * reach, b.y + ny / len * reach, 0};
    const engine::Color dark{0.16f, 0.11f, 0.08f, kShadowAlpha};
    const engine::Color clear{0.16f, 0.11f, 0.08f, 0.0f};
    const engine::GeometryVertex vertices[] = {{ToCanvas(a), {}, dark},
                                               {ToCanvas(b), {}, dark},
                                               {ToCanvas(b2), {}, clear},
                                               {ToCanvas(a2), {}, clear}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    ctx.DrawGeometry(0, vertices, indices);
}

// The flap lying over the page casts a soft shadow around its free edges: the flap drawn
// grown outwards a little, twice, in a faint dark tone, before the flap itself.
void BookInfinity::DrawFlapShadow(engine::RenderContext& ctx, const std::vector<Vec3>& flap) const {
    if (flap.size() < 3)
        return;
    Vec3 centre;
    for (const Vec3& p : flap)
        centre = {centre.x + p.x / flap.size(), centre.y + p.y / flap.size(), 0};
    std::vector<int> fan;
    for (int i = 1; i + 1 < static_cast<int>(flap.size()); ++i)
        fan.insert(fan.end(), {0, i, i + 1});
    for (const float grow : {kFlapShadowWidth, kFlapShadowWidth / 2}) {
        std::vector<engine::GeometryVertex> vertices;
        for (const Vec3& p : flap) {
            const float dx = p.x - centre.x, dy = p.y - centre.y;
            const float len = std::max(1.0f, std::hypot(dx, dy));
            vertices.push_back({ToCanvas({p.x + dx / len * grow, p.y + dy / len * grow, 0}),
                                {},
                                {0.16f, 0.11f, 0.08f, kFlapShadowAlpha}});
        }
        ctx.DrawGeometry(0, vertices, fan);
    }
}

// The back of the turned page: paper colour, darkening over a band along the fold where the
// paper bends. Within the band the shade is an affine function of the distance to the fold,
// so per-vertex colours interpolate it exactly across the band's triangles.
void BookInfinity::DrawFlap(engine::RenderContext& ctx, const std::vector<Vec3>& flap) const {
    if (flap.size() < 3)
        return;
    const float nx = ebr.x - c.x, ny = ebr.y - c.y;
    const float len = std::hypot(nx, ny);
    if (len <= 0)
        return;
    const float mx = (c.x + ebr.x) / 2, my = (c.y + ebr.y) / 2;
    // The flap lies wholly on the corner's side of the fold, so this is affine over it.
    auto distance = [&](const Vec3& p) {
        return std::fabs((p.x - mx) * nx / len + (p.y - my) * ny / len);
    };
    const auto band = ClipBySide(
        flap, [&](const Vec3& p) { return kFoldBand - distance(p); }, true);
    const auto rest = ClipBySide(
        flap, [&](const Vec3& p) { return kFoldBand - distance(p); }, false);
    DrawPolygon(ctx, rest, 0, paperBack, true);
    if (band.size() < 3)
        return;
    std::vector<engine::GeometryVertex> vertices;
    for (const Vec3& p : band) {
        const float shade = kFoldShade + (1 - kFoldShade) * std::min(1.0f, distance(p) / kFoldBand);
        vertices.push_back(
            {ToCanvas(p), {}, {paperBack.r * shade, paperBack.g * shade, paperBack.b * shade, 1}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(band.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    ctx.DrawGeometry(0, vertices, indices);
}

// The pages underneath, authored pictures only (a capture is only ever the turning page).
void BookInfinity::DrawPagePicture(engine::RenderContext& ctx, const BookPage& page) const {
    if (!page.active || page.Image.sprite.empty())
        return;
    const BookPage::Rect& rect = page.Page;
    const engine::Vec2 at = ToCanvas(rect.position);
    engine::SpriteDraw draw;
    draw.sprite = page.Image.sprite;
    // The canvas measures from the top left and turns clockwise; the book from the bottom
    // left, counter-clockwise.
    draw.dst = {at.x - rect.pivot.x * rect.size.x, at.y - (1 - rect.pivot.y) * rect.size.y,
                rect.size.x, rect.size.y};
    draw.pivot = {rect.pivot.x, 1 - rect.pivot.y};
    draw.rotation = -rect.rotation;
    ctx.DrawSprite(draw);
}

// The book draws only while a page turns: idle, the screen below is the page.
void BookInfinity::OnRender(engine::RenderContext& ctx) {
    if (!IsTurning())
        return;
    DrawPagePicture(ctx, LeftNext);
    ctx.PushClip(PageRect());
    DrawPagePicture(ctx, RightNext);
    if (Left.active) {
        if (Left.Image.texture)
            DrawFlatStrips(ctx);
        else
            DrawPolygon(ctx, FlatPart(), 0, paperBack, true);
        if (enableShadowEffect)
            DrawFoldShadow(ctx);
    }
    if (Right.active) {
        const std::vector<Vec3> flap = FoldedPart();
        if (enableShadowEffect)
            DrawFlapShadow(ctx, flap);
        DrawFlap(ctx, flap);
    }
    ctx.PopClip();
}

}  // namespace qb
