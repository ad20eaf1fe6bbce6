/*
 * Reads, writes, draws and scales the demo's pictures, which are interleaved 8-bit RGB. A picture
 * is passed by value but its copies share one pixel buffer, which the caller frees once. Failures
 * of memory or files end the program with a message, so callers get no error to check.
 */
#include "picture.h"

#include <math.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void fail(const char* subject, const char* complaint) {
    fprintf(stderr, "%s: %s\n", subject, complaint);
    exit(EXIT_FAILURE);
}

void* allocate(size_t bytes) {
    /* calloc may return null for zero bytes, which would pass for a lack of memory, so ask for one
       byte at least. */
    void* memory = calloc(bytes, 1);
    if (memory == NULL) fail("demo", "out of memory");
    return memory;
}

Picture newPicture(RoiSize size) {
    const Picture picture = {allocate((size_t)size.width * size.height * 3), size.width * 3, size};
    return picture;
}

/* Rows are found by the step, not the width, so a picture whose size was reduced after it was made
   still reads correctly. */
static uint8_t* pixelAt(Picture picture, ptrdiff_t x, ptrdiff_t y) {
    return picture.pixels + y * picture.step + x * 3;
}

Picture readPng(const char* path) {
    png_image png = {.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path)) fail(path, png.message);
    png.format = PNG_FORMAT_RGB;
    const Picture picture = newPicture((RoiSize){(int)png.width, (int)png.height});
    /* With no background given, libpng blends transparent pixels onto what the buffer holds, which
       is black because allocate clears it. */
    if (!png_image_finish_read(&png, NULL, picture.pixels, picture.step, NULL)) fail(path, png.message);
    return picture;
}

void writePng(Picture picture, const char* path) {
    png_image png = {.version = PNG_IMAGE_VERSION,
                     .width = picture.size.width,
                     .height = picture.size.height,
                     .format = PNG_FORMAT_RGB};
    if (!png_image_write_to_file(&png, path, 0, picture.pixels, picture.step, NULL)) fail(path, png.message);
}

/* One channel, from 0 to 1, of a test card of 256 by 192 pixels. */
static double testCard(int x, int y, int channel) {
    const double pi = acos(-1);
    const double ringRadius = hypot(x - 184, y - 76);
    const double ballRadius = hypot(x - 66, y - 76);
    if (y >= 172) return x / 255.0;
    /* Eight bars of 32 pixels count down from 7, white, to 0, black; red takes bit 1, green bit 2
       and blue bit 0. At x = 40 the number is 6, so red and green are 0.9 and blue 0.1: yellow. */
    if (y >= 148) return 0.1 + 0.8 * ((7 - x / 32) >> (channel + 1) % 3 & 1);
    /* The phase grows with the square of the radius, so the rings narrow outwards, to about 150 /
       56 = 2.7 pixels at the rim. */
    if (ringRadius < 56) return 0.5 + 0.4 * cos(ringRadius * ringRadius * pi / 150);
    if (ballRadius < 48) {
        const double light = exp(-pow(hypot(x - 50, y - 58) / 52, 2));
        /* Light is at most 1, so the exponents 0.6, 3 and 5 leave red the brightest. */
        return 0.95 * pow(light, channel == 0 ? 0.6 : 1 + 2 * channel);
    }
    const double hue = 0.5 + 0.5 * cos(2 * pi * (x / 256.0 - channel / 3.0));
    return hue + (0.9 - hue) * y / 170;
}

Picture drawTestCard(void) {
    const Picture card = newPicture((RoiSize){256, 192});
    for (int y = 0; y < card.size.height; ++y) {
        for (int x = 0; x < card.size.width; ++x) {
            for (int c = 0; c < 3; ++c) pixelAt(card, x, y)[c] = (uint8_t)lround(255 * testCard(x, y, c));
        }
    }
    return card;
}

void paste(Picture from, Picture to, RoiRect place) {
    for (ptrdiff_t y = 0; y < place.height; ++y) {
        for (ptrdiff_t x = 0; x < place.width; ++x) {
            /* Takes the nearest sample up or left, without blending. From 512 columns to 256, x =
               255 reads column 510, so the source is never overrun; the place itself must lie
               within the target. */
            memcpy(pixelAt(to, place.x + x, place.y + y),
                   pixelAt(from, x * from.size.width / place.width, y * from.size.height / place.height), 3);
        }
    }
}
