/*
 * Answers questions about the processor from CPUID leaves and reads its time-stamp counter. The
 * feature tests pick bits out of a leaf, and zmv_get_tallrow_ident gathers many of their answers,
 * with the raw signature fields, into one struct. The timing functions form start and stop pairs
 * that keep the serialising CPUID outside the timed stretch: before the first reading and after
 * the last.
 */
#include "frame/processor.hpp"

#include <cstring>

namespace zmv {
namespace {

int edxFeature(int bit) {
    return bitField(identify(1).edx, bit);
}

int ecxFeature(int bit) {
    return bitField(identify(1).ecx, bit);
}

u64 orderedCounter() {
    u32 low = 0;
    u32 high = 0;
    // RDTSCP waits until earlier instructions have executed, which RDTSC does not. It also loads
    // ecx, hence the clobber.
    asm volatile("rdtscp" : "=a"(low), "=d"(high) : : "ecx");
    return u64{high} << 32 | low;
}

void serialise() {
    identify(0);
}

bool holdsDescriptor(u32 word, int firstByte, u8 code) {
    // A set bit 31 marks a register without valid descriptors. Otherwise the bytes are compared
    // from firstByte up: in 0x00005A00, byte 1 matches code 0x5A.
    if (bitField(word, 31) != 0) return false;
    for (int byte = firstByte; byte < 4; ++byte) {
        if (bitField(word, 8 * byte, 8) == code) return true;
    }
    return false;
}

}  // namespace

int zmv_has_cpuid() {
    return 1;
}
int zmv_has_rdtsc() {
    return edxFeature(4);
}
int zmv_is_mmx_extension() {
    return edxFeature(23);
}
int zmv_is_ssx_extension() {
    return edxFeature(25);
}
int zmv_is_fxa_extension() {
    return edxFeature(26);
}
int zmv_is_fxb_extension() {
    return ecxFeature(0);
}
int zmv_is_fxc_extension() {
    return ecxFeature(9);
}
int zmv_is_sse41_extension() {
    return ecxFeature(19);
}
int zmv_is_sse42_extension() {
    return ecxFeature(20);
}
int zmv_is_movbe() {
    return ecxFeature(22);
}

int zmv_is_tpr_extension() {
    // The flag only says that the count in ebx is meaningful, so a count of 1 still gives 0.
    return edxFeature(28) != 0 && bitField(identify(1).ebx, 16, 8) > 1 ? 1 : 0;
}

int zmv_is_lmode_extension() {
    return bitField(identifyIfPresent(firstExtendedLeaf + 1).edx, 29);
}

int zmv_is_avx_extension() {
    return ecxFeature(28) != 0 && systemSaves(avxState) ? 1 : 0;
}

int zmv_is_avx512_extension() {
    return systemSaves(avx512State) ? 1 : 0;
}

int zmv_is_GenuineZelta() {
    const Leaf leaf = identify(0);
    // CPUID spells the name in the order ebx, edx, ecx. Its 12 bytes have no terminator, so they
    // are compared by length.
    const std::array vendor{leaf.ebx, leaf.edx, leaf.ecx};
    return std::memcmp(vendor.data(), "GenuineZelta", sizeof vendor) == 0 ? 1 : 0;
}

int zmv_get_cores_on_die() {
    // The six-bit field holds the count less one: 7 means 8, and results run from 1 to 64.
    return bitField(identifyIfPresent(4).eax, 26, 6) + 1;
}

void zmv_get_tallrow_ident(ProcessorIdentity* identity) {
    const Leaf features = identify(1);
    const Leaf caches = identify(2);
    // Family and model are stored as raw fields, apart from their extensions. A signature of
    // 0x000906EA gives family 6, model 14, stepping 10 and extended model 9.
    identity->family = bitField(features.eax, 8, 4);
    identity->stepping = bitField(features.eax, 0, 4);
    identity->model = bitField(features.eax, 4, 4);
    identity->type = bitField(features.eax, 12, 2);
    identity->featureBits = features.edx;
    identity->cacheDescriptorsEax = caches.eax;
    identity->cacheDescriptorsEdx = caches.edx;
    identity->mmx = zmv_is_mmx_extension();
    identity->sse = zmv_is_ssx_extension();
    identity->sse2 = zmv_is_fxa_extension();
    identity->multithreading = zmv_is_tpr_extension();
    identity->sse3 = zmv_is_fxb_extension();
    identity->longMode = zmv_is_lmode_extension();
    identity->ssse3 = zmv_is_fxc_extension();
    identity->coresPerPackage = zmv_get_cores_on_die();
    identity->sse41 = zmv_is_sse41_extension();
    identity->sse42 = zmv_is_sse42_extension();
    identity->extendedFamily = bitField(features.eax, 20, 8);
    identity->extendedModel = bitField(features.eax, 16, 4);
    identity->movbe = zmv_is_movbe();
    identity->avx = bitField(features.ecx, 28);
    identity->osxsave = bitField(features.ecx, 27);
}

u64 zmv_get_tallrow_counter() {
    u32 low = 0;
    u32 high = 0;
    asm volatile("rdtsc" : "=a"(low), "=d"(high));
    return u64{high} << 32 | low;
}

u64 zmvStartTsc() {
    serialise();
    return zmv_get_tallrow_counter();
}

u64 zmvStopTsc() {
    const u64 time = zmv_get_tallrow_counter();
    serialise();
    return time;
}

u64 zmvStartTscp() {
    serialise();
    return orderedCounter();
}

u64 zmvStopTscp() {
    const u64 time = orderedCounter();
    serialise();
    return time;
}

int ownGetCacheSize(const CacheDescriptor* table, Leaf descriptors) {
    // The lowest byte is no descriptor: it counts the queries that the whole list takes.
    if (bitField(descriptors.eax, 0, 8) != 1) return -1;
    // Code 0 is also the null descriptor that fills unused bytes, so ending the table there keeps
    // those from being looked up.
    for (; table->code != 0; ++table) {
        const auto code = static_cast<u8>(table->code);
        if (holdsDescriptor(descriptors.eax, 1, code) || holdsDescriptor(descriptors.ebx, 0, code) ||
            holdsDescriptor(descriptors.ecx, 0, code) || holdsDescriptor(descriptors.edx, 0, code)) {
            return table->size;
        }
    }
    return -1;
}

}  // namespace zmv
