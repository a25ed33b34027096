/*
 * Reads a whole GIF from memory through giflib, then replays it onto one RGBA canvas and stores a
 * copy of that canvas for each frame. PaintedArea fixes the canvas rectangle before anything is
 * drawn, and Paint and ClearRect translate screen positions into it. Each frame is painted over
 * what the previous one left, stored, and only then disposed of, so the loop must run in file
 * order. Any failure returns early with a text in error and ok still false.
 */
#include "platform/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// Borrows the caller's string and remembers how far giflib has read; both must outlive the open
// GIF handle.
struct Reader {
    const std::string* bytes;
    std::size_t offset = 0;
};

// giflib's read callback. At the end of the data it returns fewer bytes than asked, which giflib
// takes as a read error, so a truncated file fails instead of reading past the string.
int ReadBytes(GifFileType* gif, GifByteType* out, int length) {
    auto* reader = static_cast<Reader*>(gif->UserData);
    const std::size_t left = reader->bytes->size() - reader->offset;
    const std::size_t n =
        std::min<std::size_t>(left, static_cast<std::size_t>(std::max(length, 0)));
    std::memcpy(out, reader->bytes->data() + reader->offset, n);
    reader->offset += n;
    return static_cast<int>(n);
}

// Lets unique_ptr close the handle on every return path; the close error has nobody to act on it
// and is dropped.
struct Closer {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// The loop count sits in the data block right after the application block, so blocks are examined
// in pairs. Byte 0 of the data is skipped, and bytes 1 and 2 hold the count, low byte first: 44
// and 1 give 44 + 256 = 300.
int LoopCountOf(const SavedImage& image) {
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
        const ExtensionBlock& app = image.ExtensionBlocks[e];
        const ExtensionBlock& data = image.ExtensionBlocks[e + 1];
        if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
            std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount >= 3)
            return data.Bytes[1] | (data.Bytes[2] << 8);
    }
    return 0;
}

// The part of the screen a canvas covers.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The union of every image's rectangle, clipped to the screen; empty when none is on it.
Area PaintedArea(const GifFileType& gif) {
    // The bounds start inside out, so the first visible image sets all four and they stay inverted
    // when there is none. On a 100 x 80 screen, images of 20 x 20 at (10, 10) and 60 x 10 at (50,
    // 40) give left 10, top 10, right 100 (clipped from 110) and bottom 50: an area of 90 x 40.
    int left = gif.SWidth, top = gif.SHeight, right = 0, bottom = 0;
    for (int i = 0; i < gif.ImageCount; ++i) {
        const GifImageDesc& d = gif.SavedImages[i].ImageDesc;
        const int l = std::max(0, d.Left), t = std::max(0, d.Top);
        const int r = std::min(gif.SWidth, d.Left + d.Width);
        const int b = std::min(gif.SHeight, d.Top + d.Height);
        if (l >= r || t >= b)
            continue;
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    if (left >= right || top >= bottom)
        return {};
    return {left, top, right - left, bottom - top};
}

// Draws one sub-image onto the canvas.
void Paint(const SavedImage& image, const ColorMapObject* map, int transparent,
           std::vector<std::uint8_t>& canvas, const Area& area) {
    const GifImageDesc& d = image.ImageDesc;
    const int width = area.width, height = area.height;
    for (int y = 0; y < d.Height; ++y) {
        // From image row to screen row to canvas row: row 2 of an image at top 40, in an area
        // starting at 10, lands on canvas row 32.
        const int cy = d.Top + y - area.top;
        if (cy < 0 || cy >= height)
            continue;
        for (int x = 0; x < d.Width; ++x) {
            const int cx = d.Left + x - area.left;
            if (cx < 0 || cx >= width)
                continue;
            const int index = image.RasterBits[y * d.Width + x];
            // A skipped pixel keeps what earlier frames drew there. An index past the colour table
            // is skipped too, as there is no entry to read. With no transparent colour the value
            // is -1, which no raster byte equals.
            if (index == transparent || index >= map->ColorCount)
                continue;
            const GifColorType c = map->Colors[index];
            std::uint8_t* px = &canvas[(static_cast<std::size_t>(cy) * width + cx) * 4];
            px[0] = c.Red;
            px[1] = c.Green;
            px[2] = c.Blue;
            px[3] = 255;
        }
    }
}

// Zeroes all four bytes, so the cleared part becomes fully transparent rather than the GIF's
// background colour. The loop bounds clip the rectangle to the canvas.
void ClearRect(const GifImageDesc& d, std::vector<std::uint8_t>& canvas, const Area& area) {
    const int top = d.Top - area.top, left = d.Left - area.left;
    for (int y = std::max(0, top); y < std::min(area.height, top + d.Height); ++y)
        for (int x = std::max(0, left); x < std::min(area.width, left + d.Width); ++x)
            std::memset(&canvas[(static_cast<std::size_t>(y) * area.width + x) * 4], 0, 4);
}

// giflib answers null for a code it has no text for, and for none at all (an image of no rows
// fails with no code set): those are said in words of our own.
std::string ErrorText(int code) {
    if (const char* text = GifErrorString(code))
        return text;
    return code == 0 ? std::string("giflib gives no reason")
                     : "giflib error " + std::to_string(code);
}

}  // namespace

GifDecoder::Result GifDecoder::Decode(const std::string& bytes) {
    Result result;
    Reader reader{&bytes};
    int error = 0;
    std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&reader, ReadBytes, &error));
    if (!gif) {
        result.error = "not a GIF: " + ErrorText(error);
        return result;
    }
    if (DGifSlurp(gif.get()) != GIF_OK) {
        result.error = "broken GIF: " + ErrorText(gif->Error);
        return result;
    }
    const int width = gif->SWidth, height = gif->SHeight;
    // The product is taken in 64 bits because GIF sides go up to 65535, and 65535 x 65535 does not
    // fit in an int.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMaxCanvasPixels) {
        result.error = "GIF canvas of " + std::to_string(width) + " x " + std::to_string(height) +
                       " is empty or too large";
        return result;
    }
    if (gif->ImageCount <= 0 || static_cast<std::size_t>(gif->ImageCount) > kMaxFrames) {
        result.error = "GIF has " + std::to_string(gif->ImageCount) + " frames";
        return result;
    }
    const Area area = PaintedArea(*gif);
    // PaintedArea returns either a rectangle with both sides positive or all zeros, so the width
    // alone tells them apart.
    if (area.width == 0) {
        result.error = "no image of the GIF lies on its " + std::to_string(width) + " x " +
                       std::to_string(height) + " screen";
        return result;
    }
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(area.width) * area.height * 4, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // A frame without a graphics control block ends up with no transparent index, no disposal
        // and a delay of 0.1 s.
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        gcb.DelayTime = 10;
        DGifSavedExtensionToGCB(gif.get(), i, &gcb);
        // A frame's own colour table takes precedence over the one shared by the whole file.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        if (!map) {
            result.error = "GIF frame " + std::to_string(i) + " has no colour table";
            return result;
        }
        // Only a frame that is to be undone needs the canvas as it was.
        std::vector<std::uint8_t> before;
        if (gcb.DisposalMode == DISPOSE_PREVIOUS)
            before = canvas;
        Paint(image, map, gcb.TransparentColor, canvas, area);
        // Browsers show a delay under 2/100 s as 1/10 s; so do we.
        const float delay = gcb.DelayTime < 2 ? 0.1f : static_cast<float>(gcb.DelayTime) / 100.0f;
        // The canvas is copied, not moved, because the next frame is painted on top of it.
        result.frames.push_back({area.width, area.height, canvas, delay, area.left, area.top});
        // Disposal shapes only what the next frame starts from; the stored copy is already
        // complete.
        if (gcb.DisposalMode == DISPOSE_BACKGROUND)
            ClearRect(image.ImageDesc, canvas, area);
        else if (gcb.DisposalMode == DISPOSE_PREVIOUS)
            canvas = std::move(before);
        if (i == 0)
            result.loopCount = LoopCountOf(image);
    }
    // Set only here: a missing colour table in a later frame returns with the earlier frames still
    // in the list, so ok is what tells success.
    result.ok = true;
    result.width = width;
    result.height = height;
    return result;
}

}  // namespace platform
