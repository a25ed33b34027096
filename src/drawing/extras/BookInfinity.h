#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Vec3.h"
#include "drawing/extras/BookPage.h"
#include "drawing/extras/BookPageModel.h"
#include "drawing/extras/FlipModeInfinity.h"
#include "engine/Rect.h"
#include "engine/RoutineScheduler.h"
#include "engine/Signal.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace qb {

// A book whose right page carries a captured picture of the screen and can be turned over from
// its lower right corner, revealing what is drawn underneath. Points are in the book's own
// frame: origin at the centre of `bookRect`, x to the right, y up, z unused.
//
// Four page views make up the spread. `Left` is the front of the turning page (the capture),
// laid over the right page while it turns; `Right` is that page's back, lying where the corner
// was pulled; `LeftNext` and `RightNext` are the pages underneath, and `RightNext` shows the
// book's next page, if it has pages, where the turning page has lifted. `Left` and `Right`
// show only while a page turns.
//
// The page is cut along the fold line on the CPU (the part still lying flat, the part folded
// over, and a shadow strip along the fold) and drawn clipped to the page: the flat part as
// upright strips of the capture, the folded flap as the paper's back shaded along the bend,
// so no clipping planes or masks are needed.
//
// The book is a graphic so that it can take the pointer: while a page turns it catches every
// press (nothing under the turning page reacts); when idle and `interactable`, a press near
// the lower right corner picks the page up, a drag pulls it and the release lets it go.
class BookInfinity : public engine::Graphic,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    static constexpr float kTweenStep = 0.025f;
    static constexpr float kReleaseSeconds = 0.15f;
    static constexpr float kShadowWidth = 70.0f;
    static constexpr float kStripWidth = 6.0f;
    // How far from the lower right corner (canvas pixels) a press picks the page up.
    static constexpr float kGrabRadius = 180.0f;

    // The book on the canvas; the right page spans from its centre to its right edge.
    engine::Rect bookRect{-1080, 0, 2160, 1920};
    bool interactable = true;
    bool enableShadowEffect = true;
    engine::Color paperBack = engine::Color::Hex(0xFFF8EE);
    // The book's own pages, revealed in turn (round and round) under the turning page. A page
    // without a picture, or a book without pages, shows `background`; with neither, what lies
    // beneath the book shows through.
    std::string background;
    std::vector<BookPageModel> bookPages;

    BookPage Left, LeftNext, Right, RightNext;

    float radius1 = 0, radius2 = 0;
    Vec3 sb, st, c, ebr, ebl, f;
    bool pageDragging = false;
    FlipModeInfinity mode = FlipModeInfinity::RightToLeft;

    // Raised after a completed turn over (not after a fall back).
    engine::Signal<> OnFlip;

    const Vec3& EndBottomLeft() const { return ebl; }
    const Vec3& EndBottomRight() const { return ebr; }
    float Height() const { return bookRect.h; }
    int TotalPageCount() const { return static_cast<int>(bookPages.size()); }
    // Turns completed since the book was made; the next turn reveals the page of this number.
    int TurnedPages() const { return turnedPages_; }
    // The sprite on the book's page `pageNumber` (wrapping around the pages), or `background`.
    std::string PageSprite(int pageNumber) const;

    // Reads the book's size into the spine, corners and radii, and lays the pages out on it.
    void SetUp();
    // The corner for a follow point, kept within radius1 of the spine bottom and radius2 of
    // the spine top, so the paper never stretches.
    Vec3 CalcCPosition(const Vec3& followLocation) const;
    struct Fold {
        float angle = 0;  // degrees
        Vec3 t1;          // where the fold line meets the bottom edge
    };
    Fold CalcT0T1Angle(const Vec3& corner, const Vec3& bookCorner) const;

    // Starts a turn with the corner at `point`: the current screen becomes the page.
    void DragRightPageToPoint(const Vec3& point);
    void UpdateBookRTLToPoint(const Vec3& followLocation);
    // Lets go: the page falls back or turns over, whichever end the corner is nearer.
    void ReleasePage();
    // True when a release with the corner at `corner` turns the page over.
    bool TurnsOverAt(const Vec3& corner) const;
    bool IsTweening() const { return tweening_; }
    // A turn is under way: the page is held, or it is falling back or turning over.
    bool IsTurning() const { return pageDragging || tweening_; }
    // Where a finger holds the page, on the canvas: while dragging, the follow point eases
    // towards it each frame (a tenth of a second to close most of the gap).
    void SetTouchPoint(engine::Vec2 canvasPoint) {
        touch_ = FromCanvas(canvasPoint);
        hasTouch_ = true;
    }
    // The capture on the turning page (0: none).
    engine::TextureId PageTexture() const { return Left.Image.texture; }
    // For tests and tools that have no renderer: the page shows this texture.
    void SetPageTexture(engine::TextureId texture) { Left.Image.texture = texture; }

    // Book frame <-> canvas.
    engine::Vec2 ToCanvas(const Vec3& p) const;
    Vec3 FromCanvas(engine::Vec2 p) const;

    // The flat part and the folded part of the turning page (`Left`'s rectangle cut at the
    // fold), in the book frame (convex polygons).
    std::vector<Vec3> FlatPart() const;
    std::vector<Vec3> FoldedPart() const;

    // Blocks the whole book while a page turns; idle, only the grab corner (when interactable).
    bool HitTest(engine::Vec2 screenPoint) const override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    void OnRender(engine::RenderContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Tween;
    void TweenTo(const Vec3& to, float duration, std::function<void()> onFinish);
    void TweenStep(const std::shared_ptr<Tween>& tween);
    // The screen as it is now, drawn afresh (a headless run draws only on request, so the
    // last drawn frame may be old); 0 without a renderer.
    engine::TextureId CaptureScreenNow();
    bool NearGrabCorner(engine::Vec2 canvasPoint) const;
    void Flip();
    void EndTurn();
    // Lays the turning page's two sides over the right page, unturned, for a new turn.
    void LayTurningPage();
    void ReleaseCapture();
    std::vector<Vec3> PageCorners() const;
    // The right page on the canvas (the turn is clipped to it).
    engine::Rect PageRect() const;
    void DrawPagePicture(engine::RenderContext& ctx, const BookPage& page) const;
    void DrawPolygon(engine::RenderContext& ctx, const std::vector<Vec3>& polygon,
                     engine::TextureId texture, engine::Color color, bool mirrored) const;
    void DrawFoldShadow(engine::RenderContext& ctx) const;
    void DrawFlatStrips(engine::RenderContext& ctx) const;
    void DrawFlapShadow(engine::RenderContext& ctx, const std::vector<Vec3>& flap) const;
    void DrawFlap(engine::RenderContext& ctx, const std::vector<Vec3>& flap) const;

    bool ownsTexture_ = false;  // Left's texture is a capture the book made
    int turnedPages_ = 0;
    bool tweening_ = false;
    engine::RoutineHandle tweenHandle_;
    Vec3 touch_;
    bool hasTouch_ = false;
    bool handHeld_ = false;  // the current turn follows a finger on the book
};

}  // namespace qb
