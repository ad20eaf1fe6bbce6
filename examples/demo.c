/* Usage: zmv_demo FOLDER [picture.png]
 * Converts a picture and writes the results into the folder. */
#include <stdio.h>
#include <stdlib.h>

#include "picture.h"

int main(int argc, char** argv) {
    if (argc < 2) return EXIT_FAILURE;
    const Picture picture = argc > 2 ? readPng(argv[2]) : drawTestCard();
    char path[4096];
    snprintf(path, sizeof path, "%s/original.png", argv[1]);
    writePng(picture, path);
    if (zmviRGBToYCbCr_8u_C3R(picture.pixels, picture.step, picture.pixels, picture.step, picture.size) !=
        NoError)
        return EXIT_FAILURE;
    snprintf(path, sizeof path, "%s/ycbcr.png", argv[1]);
    writePng(picture, path);
    free(picture.pixels);
    return EXIT_SUCCESS;
}
