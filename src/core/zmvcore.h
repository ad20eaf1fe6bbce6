/* libzmvcore: what the processor offers. Runs on any x86-64, and is safe to call from any thread. */
#ifndef ZMVCORE_H
#define ZMVCORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

/* The AVX-512 byte permutes. */
enum { FeatureVbmi = 0x08000000 };

/* Nonzero if the processor and the operating system support every feature in the mask. */
int ownGetFeature(uint64_t featureMask);

/* Writes the size in bytes of the largest cache and returns 0; or returns nonzero and writes nothing. */
int zmvGetMaxCacheSizeB(int* pSizeBytes);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif
