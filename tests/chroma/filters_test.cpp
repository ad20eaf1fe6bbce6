// The chroma conversions that filter: between fields, by interpolation, and between samplings.
#include "picture.hpp"

namespace zmv::test {
namespace {

// Makes two rows out of four, each from one field. Even rows mix rows g and g + 2 by 3 to 1, odd
// rows mix g + 1 and g + 3 by 1 to 3. Row 3 has g = 4 and so uses rows 5 and 7.
int fieldsDown(const ChromaSource& c, int i, int y) {
    const int g = y / 2 * 4;
    return (y % 2 == 0 ? 3 * c(i, g) + c(i, g + 2) + 2 : c(i, g + 1) + 3 * c(i, g + 3) + 2) / 4;
}

// The first and last two rows are copied, with parity kept so that the fields stay apart. Between
// them, two rows of each field make four, weighted in eighths. Field rows 255 and 0 give (5 * 255
// + 4) / 8 = 159 and then (255 + 4) / 8 = 32.
int fieldsUp(const ChromaSource& c, int i, int y) {
    if (y < 2) return c(i, y);
    if (y >= 2 * c.height - 2) return c(i, c.height - 2 + y % 2);
    const int k = (y - 2) / 4 * 2;
    const int sums[] = {5 * c(i, k) + 3 * c(i, k + 2), 7 * c(i, k + 1) + c(i, k + 3),
                        c(i, k) + 7 * c(i, k + 2), 3 * c(i, k + 1) + 5 * c(i, k + 3)};
    return (sums[(y - 2) % 4] + 4) / 8;
}

// Even rows are copies. Odd rows weight four rows by -1, 9, 9 and -1 sixteenths, which can
// overshoot: 0, 0, 255, 255 gives 2048 >> 4 = 128, but 0, 0, 0, 255 gives -16 and is clamped to 0.
int interpolated(const ChromaSource& c, int i, int y) {
    const int k = y / 2;
    if (y % 2 == 0) return c(i, k);
    return std::clamp((9 * (c(i, k) + c(i, k + 1)) - c(i, k - 1) - c(i, k + 2) + 8) >> 4, 0, 255);
}

int from420To411(const ChromaSource& c, int i, int y) {
    return meanOf(c(2 * i, y / 2), c(2 * i, (y + 1) / 2), i < c.width / 2 / 32 * 32);
}

// The last column has no right neighbour, so it does not count towards a block: 17 source columns
// make one block of 16, but 16 make none.
bool widensRounded(const ChromaSource& c, int i) {
    return i / 2 < (c.width - 1) / 16 * 16;
}

int widened(const ChromaSource& c, int i, int y) {
    return meanOf(c(i / 2, y), c((i + 1) / 2, y), widensRounded(c, i));
}

// Widens two rows first and then averages them, rounding twice. The last row repeats its source
// column without widening.
int from1620To420(const ChromaSource& c, int i, int y) {
    if (y == 2 * c.height - 1) return c(i / 2, y / 2);
    return meanOf(widened(c, i, y / 2), widened(c, i, (y + 1) / 2), widensRounded(c, i));
}

TEST(ChromaFilters, MatchTheirFormulas) {
    const std::pair<const char*, ChromaRule> cases[] = {
        {"YCbCr422To420_Interlace_8u_P3R", fieldsDown},
        {"CbYCr422ToYCbCr420_Interlace_8u_C2P3R", fieldsDown},
        {"YCbCr420To422_Interlace_8u_P3R", fieldsUp},
        {"YCbCr420ToCbYCr422_Interlace_8u_P3C2R", fieldsUp},
        {"YCbCr420ToYCbCr422_Filter_8u_P3R", interpolated},
        {"YCrCb420ToYCbCr422_Filter_8u_P3R", interpolated},
        {"YCbCr420ToYCbCr422_Filter_8u_P2P3R", interpolated},
        {"YCbCr420To411_8u_P3R", from420To411},
        {"YCbCr411To420_8u_P3R", [](auto& c, int i, int y) { return widened(c, i, 2 * y); }},
        {"YCbCr1620To420_8u_P3R", from1620To420},
        {"YCbCr420To1620_8u_P3R", [](auto& c, int i, int y) { return c(2 * i, 2 * y); }},
    };
    // An odd height of 15 shows that a row short of a whole unit is left alone.
    for (const auto& [label, rule] : cases) expectChroma(label, rule, {2, 4, 15, 16});
}

TEST(ChromaFilters, GiveTheWorkedColumns) {
    const struct {
        const char* label;
        RoiSize size;
        int column;
        std::vector<int> source, result;
    } cases[] = {
        {"YCbCr422To420_Interlace_8u_P3R", {2, 4}, 0, {255, 0, 0, 255}, {191, 191}},
        {"YCbCr420To422_Interlace_8u_P3R", {2, 8}, 0, {255, 9, 0, 9}, {255, 9, 159, 9, 32, 9, 0, 9}},
        {"YCbCr420ToYCbCr422_Filter_8u_P3R", {2, 8}, 0, {0, 0, 255, 255}, {0, 0, 0, 128, 255, 255, 255, 255}},
        {"YCbCr420To411_8u_P3R", {160, 4}, 31, {10, 11}, {10, 11, 11, 11}},
        {"YCbCr420To411_8u_P3R", {160, 4}, 32, {10, 11}, {10, 10, 11, 11}},
    };
    for (const auto& [label, size, column, source, result] : cases) {
        Call call(operation(label), size);
        for (int y = 0; y < std::ssize(source); ++y) {
            // Fills whole rows with one value, so a column's result depends only on the rows and
            // on how that column rounds.
            std::memset(call.source[1].row(y), source[y], size.width / 2);
        }
        EXPECT_EQ(call.run(), NoError);
        for (int y = 0; y < std::ssize(result); ++y) {
            EXPECT_EQ(call.destination[1].row(y)[column], result[y]) << label << ", row " << y;
        }
    }
}

}  // namespace
}  // namespace zmv::test
