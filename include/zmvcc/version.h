/**
 * @file
 * Which library is loaded.
 */
#ifndef ZMVCC_VERSION_H
#define ZMVCC_VERSION_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/**
 * The library's version and the processor that it is built for. The library's name is
 * "zmvCC AVX-512F/CD/BW/DQ/VL (q5)"; the portable build, which runs plain loops in place of AVX-512 on any
 * x86-64 and is for trying and testing, calls itself "zmvCC portable, plain loops in place of AVX-512 (q5)".
 */
typedef struct LibraryVersion {
    int versionMajor;        /**< Major version. */
    int versionMinor;        /**< Minor version. */
    int versionUpdate;       /**< Update number. */
    uint32_t revision;       /**< Source revision. */
    char targetCode[4];      /**< The processor target, padded with zero bytes. */
    const char* name;        /**< The library's name, the instruction sets that it needs and its target. */
    const char* versionText; /**< Major and minor version, and the revision in hexadecimal. */
    const char* buildDate;   /**< The date of the release, such as "Feb 17 2023". */
} LibraryVersion;

/** Returns the version record: never null, always the same address, and not yours to change or free. */
const LibraryVersion* zmvccGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif
