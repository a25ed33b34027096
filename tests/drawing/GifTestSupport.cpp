/*
 * Encodes a list of filled rectangles as an animated GIF in memory, for tests that need exact
 * control over where images lie. The header, the shared colour table and the loop block come
 * first, then a control block, a descriptor and the pixel rows for each image, in the order the
 * format requires.
 */
#include "GifTestSupport.h"

#include <gif_lib.h>

namespace drawingtest {

std::string MakeGif(int width, int height, const std::vector<GifImage>& images) {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(
        &out,
        [](GifFileType* g, const GifByteType* bytes, int n) {
            static_cast<std::string*>(g->UserData)
                ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
            return n;
        },
        &error);
    EGifSetGifVersion(gif, true);
    GifColorType colours[4];
    // Only red, green and blue are copied, as a GIF colour table has no alpha. Index 0 becomes
    // clear through TransparentColor below.
    for (int i = 0; i < 4; ++i)
        colours[i] = {static_cast<GifByteType>(kGifColours[i][0]),
                      static_cast<GifByteType>(kGifColours[i][1]),
                      static_cast<GifByteType>(kGifColours[i][2])};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifPutScreenDesc(gif, width, height, 2, 0, map);
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
    const unsigned char loop[3] = {1, 0, 0};
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    for (const GifImage& image : images) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.DelayTime = image.delayCs;
        gcb.TransparentColor = 0;
        GifByteType ext[4];
        const std::size_t length = EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), ext);
        // The position goes in unchecked, so tests can place images partly or wholly off the
        // screen. With no colour map of its own, the image uses the screen's.
        EGifPutImageDesc(gif, image.left, image.top, image.width, image.height, false, nullptr);
        // The image is one flat colour, so a single row is built and written once for each line of
        // its height.
        std::vector<GifPixelType> row(static_cast<std::size_t>(image.width),
                                      static_cast<GifPixelType>(image.colour));
        for (int y = 0; y < image.height; ++y)
            EGifPutLine(gif, row.data(), image.width);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

}  // namespace drawingtest
