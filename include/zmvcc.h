/**
 * @file
 * zmvCC: colour conversion, gamma, dithering and demosaicing. This is the one header to include.
 *
 * @mainpage zmvCC
 *
 * Every operation reads a rectangle of pixels from memory that you own, writes its result to memory that you
 * own, and returns a #ZmvStatus. The library allocates nothing, keeps no state and starts no threads, so
 * calls may run concurrently as long as they write to different memory.
 *
 * Unless an operation says otherwise:
 * - A pointer addresses the first pixel of the region and may have any alignment.
 * - A step is the distance in bytes from the start of one row to the start of the next. Steps are not
 * checked, and a negative one walks up a bottom-up image.
 * - No byte outside the rows of the region is read or written, so images need no padding.
 * - Source and destination must not overlap.
 * - Pointers are checked first, then sizes, then steps, then other parameters. The first failure is returned,
 *   and nothing has been written.
 * - Channels lie in memory in the order of the name: RGB has red at the lowest address.
 *
 * A name ends in the sample types and the layouts, the source's first. `8u`, `16s`, `32f` and so on are the
 * unsigned, signed and floating-point types of that many bits. `C1` to `C4` count interleaved channels and
 * `P2` to `P4` planes; `AC4` is four channels of which the last, alpha, takes no part. `I` works in place,
 * `R` takes a region with steps, and `_L` takes 64-bit sizes. A name without `R` takes a whole image whose
 * rows follow each other, with no steps, except the three v210 readers (`zmviYUV422v210To..._32u16u_C3` and
 * `_C3C1`): they take steps counted in elements, not bytes, and their `C3` is the three components packed
 * into v210's 32-bit words.
 */
#ifndef ZMVCC_H
#define ZMVCC_H

#include "zmvcc/chroma.h"
#include "zmvcc/chroma_filters.h"
#include "zmvcc/demosaic.h"
#include "zmvcc/demosaic_ahd.h"
#include "zmvcc/gamma.h"
#include "zmvcc/models_cie.h"
#include "zmvcc/models_gray.h"
#include "zmvcc/models_hue.h"
#include "zmvcc/models_linear.h"
#include "zmvcc/reduce.h"
#include "zmvcc/tone_map.h"
#include "zmvcc/twist.h"
#include "zmvcc/types.h"
#include "zmvcc/version.h"
#include "zmvcc/video_forward.h"
#include "zmvcc/video_inverse.h"
#include "zmvcc/video_yuv.h"
#include "zmvcc/ycocg.h"

#endif
