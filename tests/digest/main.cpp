// Prints a digest of what each operation makes of fixed images. Builds agree if they print the same, and
// tests/digest/golden holds what they must print.
//
//   zmv_digest                  a line for each operation: its label, then digests of ordinary and of wild
//                               samples rounded to nearest, then one of both in the three directed modes
//   zmv_digest --shard K/N      the same for every N-th operation from the K-th, counting from 1
//   zmv_digest --sizes LABEL    a line for each size, kind of samples and rounding mode of one operation
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "support/call.hpp"

namespace zmv::test {
namespace {

struct Mode {
    int value;
    const char* name;
};

constexpr std::array<Mode, 4> modes{{{FE_TONEAREST, "nearest"},
                                     {FE_UPWARD, "upward"},
                                     {FE_DOWNWARD, "downward"},
                                     {FE_TOWARDZERO, "towardzero"}}};

// The widths up to 70 meet every tail of a block of 64 pixels or fewer, and the wider ones the edges of
// blocks of 128 and 256, and a row of 1920 and one more. Each width has two of the heights 1, 2, 3, 4 and 9.
std::vector<RoiSize> sizes() {
    constexpr int heights[5][2] = {{1, 2}, {3, 4}, {9, 1}, {2, 3}, {4, 9}};
    constexpr RoiSize wide[] = {{95, 2},  {95, 9},  {127, 1},  {127, 3},  {128, 2},  {128, 4},
                                {129, 1}, {129, 9}, {191, 3},  {191, 4},  {255, 1},  {255, 2},
                                {256, 3}, {256, 9}, {257, 2},  {257, 4},  {300, 1},  {300, 9},
                                {641, 3}, {641, 9}, {1000, 1}, {1000, 4}, {1921, 1}, {1921, 3}};
    std::vector<RoiSize> all;
    for (int width = 1; width <= 70; ++width) {
        for (const int height : heights[(width - 1) % 5]) all.push_back({width, height});
    }
    all.insert(all.end(), std::begin(wide), std::end(wide));
    return all;
}

// Heights count from the operation's smallest, in whole units where it refuses others, so that each of its
// sizes does work. Widths stay: one that the operation refuses shows its status, and that nothing is written.
RoiSize sizeFor(const Contract& contract, RoiSize size) {
    const int unit = contract.offUnit < NoError ? contract.unit.height : 1;
    return {size.width, contract.smallest.height + (size.height - 1) * unit};
}

u64 mix(u64 digest, u64 word) {
    digest = (digest ^ word) * 0x9E3779B97F4A7C15;
    return digest ^ (digest >> 29);
}

// Which NaN comes out of two is the compiler's choice, so all count as one.
template <class T>
void sameNaN(std::vector<u8>& bytes) {
    constexpr T nan = std::numeric_limits<T>::quiet_NaN();
    for (std::size_t i = 0; i + sizeof(T) <= bytes.size(); i += sizeof(T)) {
        T sample;
        std::memcpy(&sample, &bytes[i], sizeof sample);
        if (std::isnan(sample)) std::memcpy(&bytes[i], &nan, sizeof nan);
    }
}

u64 digestOf(ZmvStatus status, const Image& image) {
    u64 digest = mix(0, static_cast<u64>(status));
    std::vector<u8> row;
    for (const GuardedPlane& plane : image.planes) {
        for (i64 y = 0; y < plane.rows(); ++y) {
            row.assign(plane.row(y), plane.row(y) + plane.rowBytes());
            if (plane.type() == sampleType<f32>) sameNaN<f32>(row);
            if (plane.type() == sampleType<f64>) sameNaN<f64>(row);
            row.resize((row.size() + 7) / 8 * 8);
            for (std::size_t i = 0; i < row.size(); i += 8) {
                u64 word;
                std::memcpy(&word, &row[i], sizeof word);
                digest = mix(digest, word);
            }
        }
    }
    return Random(digest)();
}

std::string sizeName(RoiSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The rows of an image, to be put back.
class Snapshot {
public:
    explicit Snapshot(const Image& image) : bytes_(image.bytes()) {}

    void restore(Image& image) const {
        const u8* from = bytes_.data();
        for (GuardedPlane& plane : image.planes) {
            for (i64 y = 0; y < plane.rows(); ++y, from += plane.rowBytes()) {
                std::memcpy(plane.row(y), from, plane.rowBytes());
            }
        }
    }

private:
    std::vector<u8> bytes_;
};

// Each size's images are made once, and put back before each run, which is then as that of a new call.
template <class Report>
void runAll(const Operation& operation, Report report) {
    for (const RoiSize listed : sizes()) {
        Call call(operation, sizeFor(operation.contract, listed), {.padding = 4}, Samples::ordinary);
        const Snapshot destination(call.destination);
        const Snapshot ordinary(call.source);
        call.source.randomise(1, Samples::wild);  // the call's own seed
        const Snapshot wild(call.source);
        for (const Samples samples : {Samples::ordinary, Samples::wild}) {
            for (const Mode& mode : modes) {
                (samples == Samples::wild ? wild : ordinary).restore(call.source);
                destination.restore(call.destination);
                const ZmvStatus status = inRoundingMode(mode.value, [&] { return call.run(); });
                report(call.size, samples, mode, status, digestOf(status, call.result()));
            }
        }
    }
}

void printLine(const Operation& operation) {
    std::array<u64, 3> digests{};  // ordinary samples to nearest, wild ones, and both in the directed modes
    runAll(operation, [&](RoiSize, Samples samples, const Mode& mode, ZmvStatus, u64 digest) {
        u64& into = digests[mode.value != FE_TONEAREST ? 2 : samples == Samples::wild ? 1 : 0];
        into = Random(into ^ digest)();
    });
    std::printf("%s %016lx %016lx %016lx%s\n", operation.label().c_str(), digests[0], digests[1], digests[2],
                operation.contract.usesEstimates ? " estimates" : "");
}

void printSizes(const Operation& operation) {
    runAll(operation, [&](RoiSize size, Samples samples, const Mode& mode, ZmvStatus status, u64 digest) {
        std::printf("%s %s %s %s %d %016lx\n", operation.label().c_str(), sizeName(size).c_str(),
                    samples == Samples::wild ? "wild" : "ordinary", mode.name, status, digest);
    });
}

int usage() {
    std::fputs("Usage: zmv_digest [--shard K/N | --sizes LABEL]\n", stderr);
    return 2;
}

}  // namespace
}  // namespace zmv::test

int main(int argc, char** argv) {
    using namespace zmv::test;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--sizes") {
        try {
            printSizes(operation(arguments[1]));
        } catch (const std::invalid_argument& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 2;
        }
        return 0;
    }
    std::size_t shard = 1;
    std::size_t shards = 1;
    if (arguments.size() == 2 && arguments[0] == "--shard") {
        char end = 0;
        if (std::sscanf(arguments[1].c_str(), "%zu/%zu%c", &shard, &shards, &end) != 2 || shard < 1 ||
            shard > shards) {
            return usage();
        }
    } else if (!arguments.empty()) {
        return usage();
    }
    for (std::size_t i = shard - 1; i < catalogue().size(); i += shards) printLine(catalogue()[i]);
}
