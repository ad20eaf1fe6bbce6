/* Pictures for the demo: 8-bit R G B pixels in rows without padding. A failure ends the program. */
#ifndef PICTURE_H
#define PICTURE_H

#include <stddef.h>
#include <zmvcc.h>

typedef struct Picture {
    uint8_t* pixels;
    int step;
    RoiSize size;
} Picture;

/* Zeroed memory. */
void* allocate(size_t bytes);

Picture newPicture(RoiSize size);
Picture readPng(const char* path);
void writePng(Picture picture, const char* path);

/* Smooth colour for the dithers, hard edges for chroma subsampling, fine rings for the demosaics. */
Picture drawTestCard(void);

/* Scales the whole of `from`, by picking pixels, to fill a rectangle of `to`. */
void paste(Picture from, Picture to, RoiRect place);

#endif
