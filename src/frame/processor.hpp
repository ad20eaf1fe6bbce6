// What the processor says about itself, and its time-stamp counter. Every test returns 1 or 0.
#pragma once

#include "core/identification.hpp"
#include "simd/vector.hpp"

namespace zmv {

int zmv_has_cpuid();
int zmv_has_rdtsc();
int zmv_is_mmx_extension();
int zmv_is_ssx_extension();    // SSE
int zmv_is_fxa_extension();    // SSE2
int zmv_is_fxb_extension();    // SSE3
int zmv_is_fxc_extension();    // SSSE3
int zmv_is_tpr_extension();    // more than one logical processor in the package
int zmv_is_lmode_extension();  // 64-bit mode
int zmv_is_sse41_extension();
int zmv_is_sse42_extension();
int zmv_is_movbe();
int zmv_is_avx_extension();     // in the processor and the operating system
int zmv_is_avx512_extension();  // in the operating system; the processor's own flags are not asked
int zmv_is_GenuineZelta();      // the vendor's name
int zmv_get_cores_on_die();

struct ProcessorIdentity {
    i32 family;
    i32 stepping;
    i32 model;
    i32 type;
    u32 featureBits;
    u32 cacheDescriptorsEax;
    u32 cacheDescriptorsEdx;
    i32 mmx;
    i32 reserved;  // never written
    i32 sse;
    i32 sse2;
    i32 multithreading;
    i32 sse3;
    i32 longMode;
    i32 ssse3;
    i32 coresPerPackage;
    i32 sse41;
    i32 sse42;
    i32 extendedFamily;
    i32 extendedModel;
    i32 movbe;
    i32 avx;  // the processor's flag alone
    i32 osxsave;
};

void zmv_get_tallrow_ident(ProcessorIdentity* identity);

// The time-stamp counter. Start waits for earlier instructions and Stop holds back later ones.
u64 zmv_get_tallrow_counter();
u64 zmvStartTsc();
u64 zmvStopTsc();
u64 zmvStartTscp();
u64 zmvStopTscp();

struct CacheDescriptor {
    u32 code;  // in the low byte; 0 ends a table
    i32 size;
};

// The size of the table's first entry whose code is among the processor's cache descriptors, or -1.
int ownGetCacheSize(const CacheDescriptor* table, Leaf descriptors = identify(2));

}  // namespace zmv
