/* Renders a contact sheet of SVG sprites with SDL2_image's own SVG loader, the one the game uses,
 * so the sheet shows each picture exactly as a board cell will.
 *
 * Usage: sheet LAYOUT OUT.png FONT.ttf
 *
 * LAYOUT is a text file of commands, one per line, fields separated by tabs:
 *   size  W H                 canvas size (first command)
 *   fill  X Y W H RRGGBB      a filled rectangle
 *   text  X Y PT RRGGBB TEXT  a label, its top-left at X,Y (bold sans)
 *   img   X Y W H PATH        an SVG rasterised at W x H (fitted, centred)
 *
 * Every picture must load and must not be empty; otherwise the sheet is still written, each
 * failure is named on standard error, and the exit status is 1. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static Uint32 rgb(SDL_Surface* s, const char* hex) {
    unsigned v = (unsigned)strtoul(hex, NULL, 16);
    return SDL_MapRGBA(s->format, (v >> 16) & 255, (v >> 8) & 255, v & 255, 255);
}

static char* field(char** cursor) {
    char* start = *cursor;
    if (!start)
        return "";
    char* tab = strchr(start, '\t');
    if (tab) {
        *tab = 0;
        *cursor = tab + 1;
    } else {
        *cursor = NULL;
    }
    return start;
}

static int is_blank(SDL_Surface* s) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return 1;
    int seen = 0;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h && !seen; ++y) {
        const Uint32* row = (const Uint32*)((const Uint8*)argb->pixels + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) {
                seen = 1;
                break;
            }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return !seen;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: %s LAYOUT OUT.png FONT.ttf\n", argv[0]);
        return 2;
    }
    FILE* in = fopen(argv[1], "r");
    if (!in) {
        fprintf(stderr, "sheet: cannot read %s\n", argv[1]);
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        fprintf(stderr, "sheet: SDL start failed: %s\n", SDL_GetError());
        return 2;
    }
    TTF_Font* fonts[128] = {0};
    SDL_Surface* canvas = NULL;
    int failures = 0, pictures = 0;
    char line[4096];
    while (fgets(line, sizeof line, in)) {
        line[strcspn(line, "\r\n")] = 0;
        char* cur = line;
        const char* cmd = field(&cur);
        if (!strcmp(cmd, "size")) {
            int w = atoi(field(&cur)), h = atoi(field(&cur));
            canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!canvas) {
                fprintf(stderr, "sheet: no canvas %dx%d\n", w, h);
                return 2;
            }
            SDL_FillRect(canvas, NULL, rgb(canvas, "FFFFFF"));
            continue;
        }
        if (!canvas || !*cmd)
            continue;
        if (!strcmp(cmd, "fill")) {
            SDL_Rect r;
            r.x = atoi(field(&cur));
            r.y = atoi(field(&cur));
            r.w = atoi(field(&cur));
            r.h = atoi(field(&cur));
            SDL_FillRect(canvas, &r, rgb(canvas, field(&cur)));
        } else if (!strcmp(cmd, "text")) {
            int x = atoi(field(&cur)), y = atoi(field(&cur)), pt = atoi(field(&cur));
            const char* hex = field(&cur);
            const char* text = field(&cur);
            if (pt <= 0 || pt >= 128 || !*text)
                continue;
            if (!fonts[pt] && !(fonts[pt] = TTF_OpenFont(argv[3], pt))) {
                fprintf(stderr, "sheet: font %s: %s\n", argv[3], TTF_GetError());
                return 2;
            }
            unsigned v = (unsigned)strtoul(hex, NULL, 16);
            SDL_Color c = {(v >> 16) & 255, (v >> 8) & 255, v & 255, 255};
            SDL_Surface* t = TTF_RenderUTF8_Blended(fonts[pt], text, c);
            if (t) {
                SDL_Rect to = {x, y, t->w, t->h};
                SDL_BlitSurface(t, NULL, canvas, &to);
                SDL_FreeSurface(t);
            }
        } else if (!strcmp(cmd, "img")) {
            int x = atoi(field(&cur)), y = atoi(field(&cur));
            int w = atoi(field(&cur)), h = atoi(field(&cur));
            const char* path = field(&cur);
            ++pictures;
            SDL_RWops* rw = SDL_RWFromFile(path, "rb");
            SDL_Surface* pic = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : NULL;
            if (rw)
                SDL_RWclose(rw);
            if (!pic) {
                fprintf(stderr, "sheet: %s does not load: %s\n", path, IMG_GetError());
                ++failures;
                continue;
            }
            if (is_blank(pic)) {
                fprintf(stderr, "sheet: %s renders empty\n", path);
                ++failures;
            }
            SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
            SDL_Rect to = {x + (w - pic->w) / 2, y + (h - pic->h) / 2, pic->w, pic->h};
            SDL_BlitSurface(pic, NULL, canvas, &to);
            SDL_FreeSurface(pic);
        } else {
            fprintf(stderr, "sheet: unknown command %s\n", cmd);
            ++failures;
        }
    }
    fclose(in);
    if (!canvas) {
        fprintf(stderr, "sheet: the layout has no size\n");
        return 2;
    }
    if (IMG_SavePNG(canvas, argv[2]) != 0) {
        fprintf(stderr, "sheet: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 2;
    }
    printf("sheet: %d pictures, %d failures -> %s\n", pictures, failures, argv[2]);
    for (int i = 0; i < 128; ++i)
        if (fonts[i])
            TTF_CloseFont(fonts[i]);
    SDL_FreeSurface(canvas);
    TTF_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
