/*
 * Turns draw requests into SDL calls under the current clip and opacity. The draw methods drop
 * requests that could show nothing, then combine the colour with the top of the alpha stack, and
 * pick the cheapest route that gives the right picture: a plain fill, a texture copy, or a
 * triangle mesh for shapes that are rotated, swept or otherwise irregular. The clip and alpha
 * stacks are shared by all of them and already hold combined values, so a draw reads just the top
 * entry; pushes and pops must therefore be balanced.
 */
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/ShapeMesh.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextRenderer.h"

// The drawing half of SdlRenderer: sprites, text, shapes, geometry and the clip/alpha stacks.
// Everything arrives in reference pixels and is mapped to output pixels first.

namespace engine {
namespace {
// lround takes halves away from zero, so 0.5 becomes 1 and -0.5 becomes -1.
int Round(float v) {
    return static_cast<int>(std::lround(v));
}

SDL_Rect RoundRect(const Rect& r) {
    // The edges are rounded, not the size, so rectangles that touch before rounding still touch
    // after it. With x = 10.4 and w = 10.3 the edges land on 10 and 21, giving a width of 11, and
    // a neighbour starting at 20.7 also begins at 21.
    int x0 = Round(r.x), y0 = Round(r.y);
    return {x0, y0, Round(r.x + r.w) - x0, Round(r.y + r.h) - y0};
}

// The rectangle of a w x h image fitted (centred) inside `box`.
Rect FitCentred(const Rect& box, float w, float h) {
    // The smaller ratio wins so that neither side overflows: a 50 x 50 image in a 200 x 100 box
    // gets scale 2, becomes 100 x 100 and sits 50 in from the left. Both w and h must be non-zero.
    float scale = std::min(box.w / w, box.h / h);
    float fw = w * scale, fh = h * scale;
    return {box.x + (box.w - fw) * 0.5f, box.y + (box.h - fh) * 0.5f, fw, fh};
}

// Part of an image cut by a linear fill: the source rectangle (texels) and where it lands.
struct Cut {
    SDL_Rect src;
    Rect dst;
};

Cut LinearCut(const SpriteDraw& d, const Rect& box, int tw, int th) {
    // Starts as the whole image over the whole box, which is what a fill that is neither
    // horizontal nor vertical gets back.
    Cut cut{{0, 0, tw, th}, box};
    float a = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (d.fill == FillMethod::Horizontal) {
        // The cut falls on a whole texel and the box is then shortened by that same fraction, so
        // the visible part keeps its scale. With tw = 10, a fill of 0.33 and a box 20 wide, 3
        // texels land on 6 pixels; from the right they are texels 7 to 9, placed 14 pixels into
        // the box.
        cut.src.w = Round(tw * a);
        cut.dst.w = box.w * (static_cast<float>(cut.src.w) / static_cast<float>(tw));
        if (d.fillOrigin == 1) {  // grows from the right
            cut.src.x = tw - cut.src.w;
            cut.dst.x = box.x + box.w - cut.dst.w;
        }
    } else if (d.fill == FillMethod::Vertical) {
        cut.src.h = Round(th * a);
        cut.dst.h = box.h * (static_cast<float>(cut.src.h) / static_cast<float>(th));
        // Origin 1 keeps the top rows and any other value the bottom ones, since y runs downwards
        // in both the image and the output.
        if (d.fillOrigin != 1) {  // grows from the bottom
            cut.src.y = th - cut.src.h;
            cut.dst.y = box.y + box.h - cut.dst.h;
        }
    }
    return cut;
}
}  // namespace

SDL_Color SdlRenderer::ToSdl(Color c) const {
    // The stack's opacity goes into alpha alone; the colour channels stay as given because
    // blending applies the alpha later.
    return {c.R8(), c.G8(), c.B8(), c.WithAlpha(c.a * Alpha()).A8()};
}

void SdlRenderer::SetClip(SDL_Rect rect) {
    // An empty clip never reaches SDL, which keeps its previous rectangle. The flag stands in for
    // it, so a drawing method has to test clippedOut_ before issuing anything.
    clippedOut_ = rect.w <= 0 || rect.h <= 0;
    if (!clippedOut_)
        SDL_RenderSetClipRect(renderer_.get(), &rect);
}

void SdlRenderer::PushClip(const Rect& rect) {
    SDL_Rect wanted = RoundRect(mapping_.ToPixels(rect));
    SDL_Rect inside{0, 0, 0, 0};
    // With no overlap an empty rectangle is still pushed, so the matching PopClip removes this
    // entry and not its parent's.
    if (!SDL_IntersectRect(&clips_.back(), &wanted, &inside))
        inside = {0, 0, 0, 0};
    clips_.push_back(inside);
    SetClip(inside);
}

void SdlRenderer::PopClip() {
    // The bottom entry is the canvas area and must stay, as other code reads clips_.back() without
    // checking for an empty stack.
    if (clips_.size() <= 1) {
        ReportOnce("clip underflow", "renderer: PopClip without PushClip");
        return;
    }
    clips_.pop_back();
    SetClip(clips_.back());
}

void SdlRenderer::PushAlpha(float alpha) {
    // Each entry is the product of all pushes below it: 0.5 inside 0.5 stores 0.25. PopAlpha then
    // has nothing to recompute.
    alphas_.push_back(Alpha() * std::clamp(alpha, 0.0f, 1.0f));
}

void SdlRenderer::PopAlpha() {
    if (alphas_.size() <= 1) {
        ReportOnce("alpha underflow", "renderer: PopAlpha without PushAlpha");
        return;
    }
    alphas_.pop_back();
}

void SdlRenderer::DrawMesh(const ShapeMesh& mesh, SDL_Texture* texture) {
    if (mesh.Empty())
        return;
    // Set on every call because DrawTranslucent leaves the renderer's blend mode at NONE.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_.get(), texture, mesh.vertices.data(),
                       static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

namespace {

// The box a radial sweep's triangles cover: a pixel taller than the picture's box, since the
// software rasteriser left out the box's bottom row, which cut a ring off flat there. The
// picture stretches over the extra pixel, which may show as one more row below the box.
Rect SweepBox(const Rect& box) {
    return {box.x, box.y, box.w, box.h + 1.0f};
}

}  // namespace

void SdlRenderer::DrawSprite(const SpriteDraw& draw) {
    // Counted before the early returns, so the figure is the number of draws asked for, visible or
    // not.
    ++drawCalls_;
    if (clippedOut_)
        return;
    SDL_Color color = ToSdl(draw.tint);
    Rect px = mapping_.ToPixels(draw.dst);
    // A side of at least 0.5 rounds to 1 or more, so the sizes handed on to LinearCut and the
    // sprite cache are never zero.
    if (color.a == 0 || px.w < 0.5f || px.h < 0.5f)
        return;
    if (draw.fill != FillMethod::None && draw.fillAmount <= 0.0f)
        return;
    CountArea(px);
    // The order decides which source wins: raw pixels come before a sprite name, and with neither
    // the box is filled with the tint.
    if (draw.pixels) {
        DrawPixels(draw, px, color);
    } else if (draw.sprite.empty()) {
        DrawPlain(draw, px, color);
    } else if (draw.uv != Rect{0.0f, 0.0f, 1.0f, 1.0f}) {
        DrawSpriteUv(draw, px, color);
    } else {
        DrawTextured(draw, px, color);
    }
}

void SdlRenderer::DrawPlain(const SpriteDraw& draw, const Rect& px, SDL_Color color) {
    // Taken from the full box and not from the filled part, so a rotated bar does not shift its
    // turning point as its fill changes.
    Vec2 pivot{px.x + px.w * draw.pivot.x, px.y + px.h * draw.pivot.y};
    ShapeMesh mesh;
    if (draw.fill == FillMethod::Radial360) {
        mesh = ShapeMesh::RadialFill(SweepBox(px), draw.fillAmount, draw.fillOrigin, color);
    } else {
        // A plain rectangle is a 1 x 1 "image" cut at pixel precision.
        Cut cut = LinearCut(draw, px, Round(px.w), Round(px.h));
        float radius = draw.cornerRadius * mapping_.scale;
        // A corner under half a pixel would not show, so the box becomes a plain fill on whole
        // pixels.
        if (draw.rotation == 0.0f && radius < 0.5f) {
            FillRect(RoundRect(cut.dst), color);
            return;
        }
        // Copied corners work just for an upright box. When the copy declines, or the box is
        // rotated, the shape is built as a mesh instead.
        if (draw.rotation == 0.0f && CopyRoundedRect(cut.dst, radius, color))
            return;
        mesh = ShapeMesh::RoundedRect(cut.dst, radius, color);
    }
    mesh.Rotate(pivot, draw.rotation);
    DrawMesh(mesh, nullptr);
}

void SdlRenderer::DrawTextured(const SpriteDraw& draw, const Rect& px, SDL_Color color) {
    const Resources* assets = Assets();
    if (!assets) {
        ReportOnce("no assets", "renderer: sprites drawn with no engine to resolve them");
        return;
    }
    auto sprite =
        sprites_->Get(*assets, draw.sprite, Round(px.w), Round(px.h), draw.preserveAspect);
    if (!sprite)
        return;
    float sw = static_cast<float>(sprite->width), sh = static_cast<float>(sprite->height);
    Rect box = draw.preserveAspect ? FitCentred(px, sw, sh) : px;
    // Native: the texture was made for exactly this box, so the copy must not scale.
    bool native = std::fabs(box.w - sw) < 1.0f && std::fabs(box.h - sh) < 1.0f;
    // Uses the requested box, not the fitted one, so the pivot stays put when preserveAspect
    // shrinks the picture.
    Vec2 pivot{px.x + px.w * draw.pivot.x, px.y + px.h * draw.pivot.y};
    SDL_Texture* tex = sprite->texture;
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    if (draw.fill == FillMethod::Radial360) {
        SDL_Color white{255, 255, 255, 255};  // tint is already on the texture mods
        ShapeMesh mesh =
            ShapeMesh::RadialFill(SweepBox(box), draw.fillAmount, draw.fillOrigin, white);
        // SDL_RenderGeometry ignores a texture's colour and alpha mods and multiplies by the
        // vertex colours, so the tint has to be carried by the vertices here.
        for (auto& v : mesh.vertices)
            v.color = color;
        mesh.Rotate(pivot, draw.rotation);
        DrawMesh(mesh, tex);
        return;
    }
    Cut cut = LinearCut(draw, box, sprite->width, sprite->height);
    // A small fill can round to no texels, such as 0.004 of 100, and then nothing is copied.
    if (cut.src.w <= 0 || cut.src.h <= 0)
        return;
    CopyTexture(tex, cut.src, cut.dst, draw.rotation, pivot, native);
}

void SdlRenderer::CopyTexture(SDL_Texture* texture, SDL_Rect src, Rect dst, float rotation,
                              Vec2 pivot, bool native) {
    SDL_Renderer* r = renderer_.get();
    if (rotation == 0.0f && native) {
        // Whole-pixel position and the texel size: the software renderer's fast blit.
        SDL_Rect d{Round(dst.x), Round(dst.y), src.w, src.h};
        SDL_RenderCopy(r, texture, &src, &d);
        return;
    }
    // Scaled copies keep their fractional position and size, so a slowly moving or growing picture
    // does not jump from pixel to pixel.
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    if (rotation == 0.0f) {
        SDL_RenderCopyF(r, texture, &src, &d);
        return;
    }
    // SDL expects the centre relative to the destination's corner: a pivot at (60, 40) with dst at
    // (50, 30) gives (10, 10). It may lie outside dst when a fill has cut the picture down.
    SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
    SDL_RenderCopyExF(r, texture, &src, &d, rotation, &centre, SDL_FLIP_NONE);
}

void SdlRenderer::DrawText(const TextDraw& draw) {
    ++drawCalls_;
    if (clippedOut_ || draw.text.empty())
        return;
    SDL_Color color = ToSdl(draw.color);
    SDL_Color outline = ToSdl(draw.outline);
    // Text with a transparent fill still goes ahead if its outline is visible.
    if (color.a == 0 && outline.a == 0)
        return;
    const float s = mapping_.scale;
    Rect box = mapping_.ToPixels(draw.rect);
    const int size = TextPixelSize(draw, box);
    // A requested outline is at least one pixel wide, so it does not vanish at small scales: width
    // 1 at scale 0.3 would otherwise round to 0.
    int outlinePx =
        (outline.a > 0 && draw.outlineWidth > 0) ? std::max(1, Round(draw.outlineWidth * s)) : 0;
    const TextRenderer::Texture* tex = Text().Render(
        draw.text, size, draw.bold, draw.wrap ? box.w : 0.0f, draw.alignH, outlinePx, draw.font);
    if (!tex)
        return;
    float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    float x = draw.alignH == TextAlignH::Left     ? box.x
              : draw.alignH == TextAlignH::Center ? box.x + (box.w - w) * 0.5f
                                                  : box.x + box.w - w;
    float y = draw.alignV == TextAlignV::Top      ? box.y
              : draw.alignV == TextAlignV::Middle ? box.y + (box.h - h) * 0.5f
                                                  : box.y + box.h - h;
    // A whole-pixel corner lets the glyph texture be copied 1:1, and keeps fill and outline
    // aligned because both are placed from the same x and y.
    x = std::round(x);
    y = std::round(y);
    CountArea({x, y, w, h});
    Vec2 pivot = box.Center();  // text turns about the middle of its rect
    if (tex->outline && outline.a > 0) {
        // The outline texture is larger by outlinePx on every side, so it starts that much further
        // up and left: a 40 x 12 text with a 2 pixel outline uses a 44 x 16 texture at (x - 2, y -
        // 2). It goes first so that the fill covers its inner part.
        float o = static_cast<float>(tex->outlinePx);
        SDL_SetTextureColorMod(tex->outline.get(), outline.r, outline.g, outline.b);
        SDL_SetTextureAlphaMod(tex->outline.get(), outline.a);
        CopyTexture(tex->outline.get(),
                    {0, 0, tex->width + 2 * tex->outlinePx, tex->height + 2 * tex->outlinePx},
                    {x - o, y - o, w + 2 * o, h + 2 * o}, draw.rotation, pivot, true);
    }
    SDL_SetTextureColorMod(tex->fill.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex->fill.get(), color.a);
    CopyTexture(tex->fill.get(), {0, 0, tex->width, tex->height}, {x, y, w, h}, draw.rotation,
                pivot, true);
}

int SdlRenderer::TextPixelSize(const TextDraw& draw, const Rect& box) {
    const int size = std::max(1, Round(draw.fontSize * mapping_.scale));
    if (!draw.autoSize)
        return size;
    // Both limits are scaled and rounded the same way, so the fitting works in whole output pixel
    // sizes.
    const int minSize = std::max(1, Round(draw.minSize * mapping_.scale));
    return Text().FitSize(draw.text, size, minSize, draw.bold, draw.wrap, {box.w, box.h},
                          draw.font);
}

Vec2 SdlRenderer::DrawnTextSize(const TextDraw& draw) {
    if (draw.text.empty())
        return {0, 0};
    const float s = mapping_.scale;
    const Rect box = mapping_.ToPixels(draw.rect);
    // Laid out with the size and wrap width that DrawText uses, then divided by the scale to
    // return to reference pixels.
    const auto& block = Text().Layout(draw.text, TextPixelSize(draw, box), draw.bold,
                                      draw.wrap ? box.w : 0.0f, draw.font);
    return block.size / s;
}

Vec2 SdlRenderer::MeasureText(std::string_view text, float fontSize, bool bold, float maxWidth) {
    if (text.empty())
        return {0, 0};
    const float s = mapping_.scale;
    int size = std::max(1, Round(fontSize * s));
    // A maxWidth of zero or less means no wrapping, passed on as 0 just as DrawText does for
    // unwrapped text.
    const auto& block = Text().Layout(text, size, bold, maxWidth > 0 ? maxWidth * s : 0.0f);
    return block.size / s;
}

void SdlRenderer::DrawPolyline(std::span<const Vec2> points, float width, Color color) {
    ++drawCalls_;
    SDL_Color c = ToSdl(color);
    if (clippedOut_ || points.empty() || c.a == 0)
        return;
    std::vector<Vec2> px(points.size());
    std::transform(points.begin(), points.end(), px.begin(),
                   [&](Vec2 p) { return mapping_.ToPixels(p); });
    ShapeMesh mesh = ShapeMesh::Polyline(px, width * mapping_.scale, c);
    // Overlaps are invisible in an opaque line, so it skips the scratch layer. The test is on the
    // combined alpha, so an opaque colour under a fade takes the other route.
    if (c.a == 255) {
        DrawMesh(mesh, nullptr);
    } else {
        DrawTranslucent(mesh, c.a);
    }
}

void SdlRenderer::DrawTranslucent(ShapeMesh& mesh, Uint8 alpha) {
    // Segments and round joins overlap; blending each triangle would darken every overlap.
    // Instead the shape is written opaque into a scratch layer and blended once.
    SDL_Renderer* r = renderer_.get();
    SDL_Rect bounds = MeshBounds(mesh);
    SDL_Rect area{};
    if (!SDL_IntersectRect(&bounds, &clips_.back(), &area))
        return;
    SDL_Texture* layer = scratch_.Acquire(r, area.w, area.h);
    if (!layer) {
        // The vertices still carry their translucent alpha at this point, as they are made opaque
        // further down.
        DrawMesh(mesh, nullptr);  // no layer: overlaps darken, but the line still shows
        return;
    }
    // The layer covers only the shape's area: its corner stands for the area's corner.
    const SDL_Rect local{0, 0, area.w, area.h};
    for (auto& v : mesh.vertices) {
        v.position.x -= static_cast<float>(area.x);
        v.position.y -= static_cast<float>(area.y);
        v.color.a = 255;
    }
    // The target may be a cached layer's own texture while RenderLayer is running, so it is
    // remembered rather than assumed.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, layer);
    SDL_RenderSetClipRect(r, &local);
    // With blending on, a fully transparent fill would change nothing and earlier contents of the
    // layer would remain.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, &local);
    SDL_RenderGeometry(r, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    SDL_SetRenderTarget(r, previous);
    // The clip was set to the layer's local rectangle above, so the stack's top entry has to be
    // applied again.
    SetClip(clips_.back());
    // The opacity is applied once to the finished shape: at alpha 128 an overlap stays at 128,
    // where blending two triangles would reach about 192.
    SDL_SetTextureAlphaMod(layer, alpha);
    SDL_RenderCopy(r, layer, &local, &area);
}

SDL_Rect SdlRenderer::MeshBounds(const ShapeMesh& mesh) {
    // Inverted limits, so the first vertex replaces all four; a mesh with no vertices leaves x1
    // below x0 and yields an empty rectangle.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    if (x1 < x0)
        return {0, 0, 0, 0};
    return CanvasMapping::Snap({x0, y0, x1 - x0, y1 - y0});
}

void SdlRenderer::DrawCircle(Vec2 center, float radius, Color color) {
    ++drawCalls_;
    SDL_Color c = ToSdl(color);
    if (clippedOut_ || c.a == 0)
        return;
    const Vec2 px = mapping_.ToPixels(center);
    const float r = radius * mapping_.scale;
    // Counts the circle's bounding square, not the area of the disc itself.
    CountArea({px.x - r, px.y - r, 2 * r, 2 * r});
    if (CopyDisc(px, radius * mapping_.scale, c))
        return;
    DrawMesh(ShapeMesh::Circle(px, radius * mapping_.scale, c), nullptr);
}

void SdlRenderer::DrawGeometry(TextureId texture, std::span<const GeometryVertex> vertices,
                               std::span<const int> indices) {
    ++drawCalls_;
    if (clippedOut_ || vertices.empty())
        return;
    SDL_Texture* tex = captures_.Find(texture);
    // Id 0 asks for untextured triangles and goes on with a null texture; any other id must be
    // found.
    if (texture != 0 && !tex) {
        ReportOnce("texture " + std::to_string(texture),
                   "renderer: geometry with unknown texture id " + std::to_string(texture));
        return;
    }
    const int n = static_cast<int>(vertices.size());
    bool badIndex =
        std::any_of(indices.begin(), indices.end(), [n](int i) { return i < 0 || i >= n; });
    // Without indices the vertices themselves are the corners. Either way the count must be a
    // multiple of 3, so 6 make two triangles and 7 are rejected.
    std::size_t corners = indices.empty() ? vertices.size() : indices.size();
    if (badIndex || corners % 3 != 0) {
        ReportOnce("bad geometry", "renderer: geometry with invalid indices skipped");
        return;
    }
    ShapeMesh mesh;
    mesh.vertices.reserve(vertices.size());
    for (const auto& v : vertices) {
        Vec2 p = mapping_.ToPixels(v.position);
        // Each vertex colour takes the stack's opacity separately, while texture coordinates pass
        // through unmapped.
        mesh.vertices.push_back(SDL_Vertex{{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    mesh.indices.assign(indices.begin(), indices.end());
    // DrawMesh draws through indices, so a plain vertex list gets 0 to n - 1 and each three
    // vertices in a row form a triangle.
    if (mesh.indices.empty())
        for (int i = 0; i < n; ++i)
            mesh.indices.push_back(i);
    DrawMesh(mesh, tex);
}

}  // namespace engine
