// Packing 16-bit samples into 12 bits, and unpacking them.
#include "support/expectations.hpp"

namespace zmv::test {
namespace {

// A packed row is a string of hexadecimal digits, three to a sample.
int shiftOfDigit(int digit) {
    // Two digits share a byte: an even index is the high nibble, an odd one the low nibble.
    return digit % 2 == 0 ? 4 : 0;
}

TEST(TwelveBit, PacksTheWorkedSamplesWithoutTheirTopBits) {
    const u16 samples[] = {0xF123, 0x0456, 0x8789};
    std::array<u8, 5> bytes{};
    // Nine digits fill four and a half bytes, so the last low nibble is expected to be zero.
    ASSERT_EQ(zmviPack_16u12u_C1R(samples, 1, bytes.data(), 1, {3, 1}), NoError);
    EXPECT_EQ(bytes, (std::array<u8, 5>{0x12, 0x34, 0x56, 0x78, 0x90}));
}

TEST(TwelveBit, PacksThreeDigitsASample) {
    expectMatches(operation("Pack_16u12u_C1R"), [](Call& call) {
        for (int y = 0; y < call.size.height; ++y) {
            u8* row = call.destination[0].row(y);
            // The digits are ORed in below, so the row has to start from zero.
            std::memset(row, 0, call.destination[0].rowBytes());
            for (int digit = 0; digit < 3 * call.size.width; ++digit) {
                // Digit 4 belongs to sample 1 and is shifted by 8 - 1 * 4 = 4, so 0x0456 gives 5.
                // The mask also drops bits 12 to 15.
                const int value = call.source[0].at<int>(digit / 3, y) >> (8 - digit % 3 * 4) & 15;
                row[digit / 2] |= value << shiftOfDigit(digit);
            }
        }
    });
}

TEST(TwelveBit, UnpacksThreeDigitsASample) {
    expectMatches(operation("Unpack_12u16u_C1R"), [](Call& call) {
        for (int y = 0; y < call.size.height; ++y) {
            const auto digit = [&](int i) { return call.source[0].row(y)[i / 2] >> shiftOfDigit(i) & 15; };
            for (int x = 0; x < call.size.width; ++x) {
                // Digits 1, 2 and 3 give 256 + 32 + 3 = 0x123.
                call.destination[0].put(x, y, digit(3 * x) * 256 + digit(3 * x + 1) * 16 + digit(3 * x + 2));
            }
        }
    });
}

}  // namespace
}  // namespace zmv::test
