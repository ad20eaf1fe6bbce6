// The reduction to one bit a sample.
#include "support/catalogue/reduce.hpp"
#include "support/expectations.hpp"

namespace zmv::test {
namespace {

// Errors are kept at eight times the sample's scale, in a grid with two zero rows above and two
// spare columns on either side, so neighbours outside the image read as 0. With DitherNone nothing
// is stored, sum stays 0 and the test comes down to sample > threshold.
void reducePlainly(Call& call, int ditherType, int bitOffset, int threshold) {
    std::vector errors(call.size.height + 2, std::vector<int>(call.size.width + 4));
    for (int y = 0; y < call.size.height; ++y) {
        for (int x = 0; x < call.size.width; ++x) {
            const int* a = &errors[y][x + 2];
            const int* p = &errors[y + 1][x + 2];
            int* n = &errors[y + 2][x + 2];
            const int sum = a[-2] + a[2] + 2 * (a[-1] + a[1] + p[-2] + p[2]) +
                            4 * (a[0] + p[-1] + p[1] + n[-2]) + 8 * (p[0] + n[-1]);
            const int value = call.source[0].row(y)[x] * 8192 + 23 * sum;
            const bool set = value > threshold * 8192;
            // value is at 8192 times the sample's scale, so the shift by 10 leaves eight times. A
            // source of 128 that sets its bit leaves 1024 - 2047 = -1023.
            if (ditherType == DitherStucki) *n = (value >> 10) - (set ? 2047 : 0);
            const int position = bitOffset % 8 + x;
            // Bits fill from the highest down. Offset 11 counts as 3, so x = 5 has position 8,
            // which is bit 0x80 of the second byte.
            const int bit = 0x80 >> (position % 8);
            u8& byte = call.destination[0].row(y)[position / 8];
            byte = static_cast<u8>(set ? byte | bit : byte & ~bit);
        }
    }
}

TEST(ReduceToOneBit, MatchesThePlainReduction) {
    std::vector<RoiSize> sizes = sizesAroundBlocks(2);
    sizes.insert(sizes.end(), {{1, 40}, {61, 16}, {131, 35}});
    for (const int type : {DitherNone, DitherStucki}) {
        for (const auto& setting : {std::pair<int, u8>{0, 127}, {1, 0}, {7, 255}, {11, 200}}) {
            const int offset = setting.first;
            const u8 threshold = setting.second;
            SCOPED_TRACE(offset);
            const auto reference = [&](Call& call) { reducePlainly(call, type, offset, threshold); };
            expectMatches(oneBit(type, offset, threshold), reference, {.sizes = sizes});
        }
    }
}

TEST(ReduceToOneBit, GivesTheWorkedBitsAndChecksItsArgumentsInOrder) {
    const u8 source[] = {128, 128};
    u8 buffer[256];
    u8 byte = 0xA5;
    const auto reduce = [&](const u8* pSrc, int offset, int type, u8* pBuffer) {
        return zmviReduceBits_8u1u_C1R(pSrc, 2, &byte, 1, offset, {2, 1}, -1, -1, type, 127, pBuffer);
    };
    // Several faults are passed at once, so the status shows which check comes first: pointers,
    // offset, dither type, then the buffer, which DitherNone can do without.
    EXPECT_EQ(reduce(nullptr, -1, DitherBayer, buffer), NullPointerError);
    EXPECT_EQ(reduce(source, -1, DitherBayer, buffer), SizeError);
    for (const int type : {1, 2, 4}) EXPECT_EQ(reduce(source, 0, type, nullptr), DitherModeError);
    EXPECT_EQ(reduce(source, 0, DitherStucki, nullptr), NullPointerError);
    EXPECT_EQ(byte, 0xA5);
    EXPECT_EQ(reduce(source, 3, DitherNone, nullptr), NoError);
    // Positions 3 and 4 are 0x10 and 0x08, and 0xA5 | 0x18 = 0xBD.
    EXPECT_EQ(byte, 0xBD);
    EXPECT_EQ(reduce(source, 3, DitherStucki, buffer), NoError);
    // The first pixel's error of -1023 brings the second to 128 * 8192 - 23 * 8 * 1023 = 860344,
    // below 127 * 8192 = 1040384, so 0x08 is cleared.
    EXPECT_EQ(byte, 0xB5);
}

}  // namespace
}  // namespace zmv::test
