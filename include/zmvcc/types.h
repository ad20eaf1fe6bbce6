/**
 * @file
 * Statuses, sizes and rectangles.
 */
#ifndef ZMVCC_TYPES_H
#define ZMVCC_TYPES_H

#include <stdint.h>

/**
 * What an operation returns. Zero is success. A negative value is an error, and nothing has been written.
 * A positive value is a warning: the call ran to its end, but wrote less than the whole region.
 */
typedef enum ZmvStatus {
    SizeRangeError = -232,        /**< A 64-bit width or height is above INT32_MAX. */
    DitherModeError = -224,       /**< The dither type is not one that the operation offers. */
    NoiseLevelError = -55,        /**< The noise level is outside 0 to 100. */
    LevelCountError = -54,        /**< There are fewer than 2 levels, or more than the destination holds. */
    RangeError = -49,             /**< The value range is empty or inverted. */
    ChannelCodeError = -47,       /**< The channel code is not 1, 3, 4 or 9. */
    StepError = -16,              /**< A step is below 1, in an operation that checks its steps. */
    StateTypeError = -13,         /**< Used inside the library; no exported function returns it. */
    NullPointerError = -8,        /**< An image, plane, array, parameter or buffer pointer is null. */
    SizeError = -6,               /**< The operation cannot work on a region of this size. */
    GridValueError = -5,          /**< The Bayer grid code is outside 0 to 3. */
    NoError = 0,                  /**< The operation did all of its work. */
    NegativeStatisticWarning = 1, /**< A tone map met a negative maximum or mean, and wrote nothing. */
    SizeNotMultipleWarning = 35   /**< The size was rounded down to whole chroma samples. */
} ZmvStatus;

/** The size of a region. */
typedef struct RoiSize {
    int width;  /**< Pixels in a row. */
    int height; /**< Rows. */
} RoiSize;

/** The size of a region, for the `_L` operations. */
typedef struct RoiSizeL {
    int64_t width;  /**< Pixels in a row. */
    int64_t height; /**< Rows. */
} RoiSizeL;

/** A region inside a larger image. */
typedef struct RoiRect {
    int x;      /**< The first column. */
    int y;      /**< The first row. */
    int width;  /**< Pixels in a row. */
    int height; /**< Rows. */
} RoiRect;

/** A region inside a larger image, for the `_L` operations. */
typedef struct RoiRectL {
    int64_t x;      /**< The first column. */
    int64_t y;      /**< The first row. */
    int64_t width;  /**< Pixels in a row. */
    int64_t height; /**< Rows. */
} RoiRectL;

#endif
