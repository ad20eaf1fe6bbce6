/* Usage: zmv_demo FOLDER [picture.png]
 *
 * Converts a picture in a dozen ways, and writes each result and an overview of all into the folder. */
#include <stdio.h>
#include <stdlib.h>

#include "picture.h"

static void check(ZmvStatus status) {
    if (status >= NoError) return;
    fprintf(stderr, "An operation failed with status %d.\n", status);
    exit(EXIT_FAILURE);
}

static size_t area(Picture picture) {
    return (size_t)picture.size.width * picture.size.height;
}

/* To planar 4:2:0, as a codec takes it, and back. 4:2:0 has one Cb and one Cr for each 2 x 2 pixels, so it
 * holds only the even part of a picture of odd width or height; given the whole, the conversions would leave
 * the last column or row as it was and return SizeNotMultipleWarning. */
static RoiSize throughVideo(Picture in, Picture out, int unused) {
    (void)unused;
    const RoiSize even = {in.size.width / 2 * 2, in.size.height / 2 * 2};
    if (even.width != in.size.width || even.height != in.size.height) {
        printf(
            "4:2:0 takes an even size, so video_round_trip.png is the first %d x %d pixels of the %d x %d.\n",
            even.width, even.height, in.size.width, in.size.height);
    }
    const size_t lumaBytes = (size_t)even.width * even.height;
    uint8_t* memory = allocate(lumaBytes + lumaBytes / 2);
    uint8_t* const planes[3] = {memory, memory + lumaBytes, memory + lumaBytes + lumaBytes / 4};
    const int steps[3] = {even.width, even.width / 2, even.width / 2};
    check(zmviRGBToYCbCr420_8u_C3P3R(in.pixels, in.step, planes, steps, even));
    check(zmviYCbCr420ToRGB_8u_P3C3R((const uint8_t* const*)planes, steps, out.pixels, out.step, even));
    free(memory);
    return even;
}

/* A twist that copies one channel into all three shows it as gray. */
static void showChannel(Picture picture, int channel) {
    float twist[3][4] = {{0}};
    for (int row = 0; row < 3; ++row) twist[row][channel] = 1;
    check(zmviColorTwist32f_8u_C3IR(picture.pixels, picture.step, picture.size, (const float(*)[4])twist));
}

static RoiSize hsvChannel(Picture in, Picture out, int channel) {
    check(zmviRGBToHSV_8u_C3R(in.pixels, in.step, out.pixels, out.step, in.size));
    showChannel(out, channel);
    return in.size;
}

/* Lab takes linear light, so the picture's gamma, which is close to BT.709's, is undone first. */
static RoiSize labChannel(Picture in, Picture out, int channel) {
    check(zmviGammaInv_8u_C3R(in.pixels, in.step, out.pixels, out.step, in.size));
    check(zmviRGBToLab_8u_C3R(out.pixels, out.step, out.pixels, out.step, in.size));
    showChannel(out, channel);
    return in.size;
}

/* To three levels a channel. */
static RoiSize dither(Picture in, Picture out, int ditherType) {
    int bytes = 0;
    check(zmviReduceBitsGetBufferSize(3, in.size, 0, ditherType, &bytes));
    uint8_t* scratch = allocate((size_t)bytes + 1);
    check(
        zmviReduceBits_8u_C3R(in.pixels, in.step, out.pixels, out.step, in.size, 0, ditherType, 3, scratch));
    free(scratch);
    return in.size;
}

/* What a sensor would have seen: red and green above green and blue. */
static uint8_t* mosaicOf(Picture picture) {
    uint8_t* mosaic = allocate(area(picture));
    for (size_t i = 0; i < area(picture); ++i) {
        mosaic[i] = picture.pixels[3 * i + i % picture.size.width % 2 + i / picture.size.width % 2];
    }
    return mosaic;
}

enum { Mosaic, Bilinear, Vng, Ahd };

static RoiSize demosaic(Picture in, Picture out, int method) {
    const int width = in.size.width;
    const RoiRect whole = {0, 0, width, in.size.height};
    uint8_t* mosaic = mosaicOf(in);
    if (method == Mosaic) {
        check(zmviGrayToRGB_8u_C1C3R(mosaic, width, out.pixels, out.step, in.size));
    } else if (method == Bilinear) {
        check(zmviCFAToRGB_8u_C1C3R(mosaic, whole, in.size, width, out.pixels, out.step, CfaRGGB));
    } else if (method == Vng) {
        uint8_t* bgra = allocate(4 * area(in));
        check(zmviCFAToBGRA_VNG_8u_C1C4R(mosaic, whole, in.size, width, NULL, bgra, 4 * width, CfaRGGB));
        for (size_t i = 0; i < 3 * area(in); ++i) out.pixels[i] = bgra[i / 3 * 4 + 2 - i % 3];
        free(bgra);
    } else {
        uint8_t* scratch = allocate(30 * ((size_t)width + 6));
        check(zmviDemosaicAHD_8u_C1C3R(mosaic, whole, in.size, width, out.pixels, out.step, CfaRGGB, scratch,
                                       width + 6));
        free(scratch);
    }
    free(mosaic);
    return in.size;
}

static RoiSize unchanged(Picture in, Picture out, int unused) {
    (void)unused;
    paste(in, out, (RoiRect){0, 0, out.size.width, out.size.height});
    return in.size;
}

enum { Columns = 4, Rows = 3, PanelWidth = 256, Margin = 4 };

static const struct {
    const char* name;
    RoiSize (*convert)(Picture in, Picture out, int choice); /* returns the size that it wrote */
    int choice;
} panels[Rows * Columns] = {
    {"original", unchanged, 0},
    {"video_round_trip", throughVideo, 0},
    {"hsv_hue", hsvChannel, 0},
    {"lab_a", labChannel, 1},
    {"dither_none", dither, DitherNone},
    {"dither_ordered", dither, DitherBayer},
    {"dither_floyd_steinberg", dither, DitherFloydSteinberg},
    {"dither_stucki", dither, DitherStucki},
    {"sensor_mosaic", demosaic, Mosaic},
    {"demosaic_bilinear", demosaic, Bilinear},
    {"demosaic_vng", demosaic, Vng},
    {"demosaic_ahd", demosaic, Ahd},
};

static void saveAndFree(Picture picture, const char* folder, const char* name) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s.png", folder, name);
    writePng(picture, path);
    free(picture.pixels);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fputs("Usage: zmv_demo FOLDER [picture.png]\n", stderr);
        return EXIT_FAILURE;
    }
    const Picture picture = argc > 2 ? readPng(argv[2]) : drawTestCard();
    if (picture.size.width < 5 || picture.size.height < 5) {
        fputs("Demosaicing needs a picture of at least 5 by 5 pixels.\n", stderr);
        return EXIT_FAILURE;
    }
    const int panelHeight = (int)((PanelWidth * (int64_t)picture.size.height - 1) / picture.size.width) + 1;
    const RoiSize cell = {PanelWidth + Margin, panelHeight + Margin};
    const Picture overview =
        newPicture((RoiSize){Columns * cell.width - Margin, Rows * cell.height - Margin});
    for (int i = 0; i < Rows * Columns; ++i) {
        Picture result = newPicture(picture.size);
        result.size = panels[i].convert(picture, result, panels[i].choice);
        paste(result, overview,
              (RoiRect){i % Columns * cell.width, i / Columns * cell.height, PanelWidth, panelHeight});
        saveAndFree(result, argv[1], panels[i].name);
    }
    saveAndFree(overview, argv[1], "overview");
    free(picture.pixels);
    return EXIT_SUCCESS;
}
