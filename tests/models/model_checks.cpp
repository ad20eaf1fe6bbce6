/*
 * Turns stems into the catalogue's matching operations and holds each of them against a formula or
 * a list of worked colours. Both checks go through Encoding, which maps stored samples to R, G, B
 * codes on the way in and results to the destination's order and range on the way out, so one
 * formula serves RGB, BGR, signed and unsigned layouts. expectModel compares whole images with
 * rare colours mixed in, while expectColours converts one colour at a time. The reciprocals at the
 * end give formulas the processor's own estimate.
 */
#include "model_checks.hpp"

#include "simd/simd.hpp"

namespace zmv::test {
namespace {

// The separator after the stem keeps "BGRToLab_8u" from taking in "BGRToLab_8u16u_C3R".
// "RGBToXYZ_16" matches both the 16u and the 16s rows. A stem that finds nothing is a failure, as
// a misspelt one would otherwise test nothing.
std::vector<Operation> operationsOf(const Stems& stems) {
    std::vector<Operation> found;
    for (const std::string& stem : stems) {
        const auto before = found.size();
        for (const Operation& row : catalogue()) {
            const auto begins = [&](const char* rest) {
                return (row.label() + "_").starts_with(stem + rest);
            };
            if (begins("_") || begins("u_") || begins("s_")) found.push_back(row);
        }
        EXPECT_GT(found.size(), before) << "no operation begins with " << stem;
    }
    return found;
}

// Between the samples of an image and the colour that they stand for.
struct Encoding {
    SampleType type;
    bool bgr;

    double full() const { return type.isFloat ? 1 : std::exp2(8 * type.bytes) - 1; }
    double bias() const { return type == sampleType<i16> ? 32768 : 0; }

    Pixel decode(Pixel pixel) const {
        if (bgr) std::swap(pixel[0], pixel[2]);
        for (double& sample : pixel) sample = type.isFloat ? sample : sample + bias();
        return pixel;
    }

    // Saturates before the bias is taken off, so formulas may run out of range: code 70000 becomes
    // 65535 and is stored as 32767 in a 16s image.
    Pixel encode(Pixel pixel) const {
        if (bgr) std::swap(pixel[0], pixel[2]);
        for (double& sample : pixel) {
            sample = type.isFloat ? sample : std::clamp(sample, 0.0, full()) - bias();
        }
        return pixel;
    }
};

Encoding sourceOf(const Operation& row) {
    return {row.source.planes[0].type, row.label().starts_with("BGR")};
}

Encoding destinationOf(const Operation& row) {
    return {row.destination.planes[0].type, row.label().find("ToBGR") != std::string::npos};
}

// Every third row becomes dark, and every fourth takes so few levels that its channels often tie.
void addRareColours(Call& call) {
    const Encoding encoding = sourceOf(call.operation);
    for (int y = 0; y < call.size.height; ++y) {
        for (int x = 0; x < call.size.width; ++x) {
            Pixel pixel = encoding.decode(call.source.pixel(x, y));
            for (double& sample : pixel) {
                // Works on codes, with six levels per channel: byte 100 becomes 102. Row 5 meets
                // both conditions and is then darkened to 3.
                if (y % 4 == 1) sample = std::round(sample / encoding.full() * 5) * encoding.full() / 5;
                if (y % 3 == 2) sample = encoding.type.isFloat ? sample / 32 : std::floor(sample / 32);
            }
            call.source.setPixel(x, y, encoding.encode(pixel));
        }
    }
}

}  // namespace

void expectModel(const Stems& stems, const Model& model, Samples samples) {
    std::vector<RoiSize> sizes{{200, 60}};
    // These widths lie around multiples of 16, so that rows end just before, on and just after a
    // vector's edge.
    for (const int width : {1, 7, 15, 16, 17, 31, 32, 33, 49, 63, 64, 65}) sizes.push_back({width, 2});
    for (const Operation& row : operationsOf(stems)) {
        const auto reference = [&, from = sourceOf(row), to = destinationOf(row)](const Pixel& given) {
            const Pixel pixel = from.decode(given);
            Pixel result = model({f32(pixel[0]), f32(pixel[1]), f32(pixel[2])});
            // A fourth channel is carried over from the source, since the model knows three only.
            if (pixel.size() == 4) result.push_back(pixel[3]);
            return to.encode(result);
        };
        expectMatches(row, eachPixel(reference), {.sizes = sizes, .prepare = addRareColours});
        if (samples == Samples::wild) {
            expectMatches(row, eachPixel(reference), {.sizes = {{99, 20}}, .samples = samples});
        }
    }
}

void expectColours(const Stems& stems, const std::vector<WorkedColour>& colours, double tolerance) {
    for (const Operation& row : operationsOf(stems)) {
        for (const auto& [from, to] : colours) {
            const Pixel result =
                destinationOf(row).decode(converted(row, sourceOf(row).encode(from), 37, 20));
            for (std::size_t i = 0; i < to.size(); ++i) {
                const f32 got = static_cast<f32>(result[i]);
                const f32 wanted = static_cast<f32>(to[i]);
                // Equality is tested first, because the difference of two equal infinities is NaN
                // and would fail the tolerance.
                EXPECT_TRUE(got == wanted || std::abs(got - wanted) <= tolerance ||
                            (std::isnan(got) && std::isnan(wanted)))
                    << row.label() << " makes " << testing::PrintToString(result) << " of "
                    << testing::PrintToString(from);
            }
        }
    }
}

f32 estimate(f32 x) {
    return reciprocalEstimate(splat<F32x16>(x))[0];
}

// The step is first - first * (x * first - 1). For x = 4 and an estimate of 0.2499 the error term
// is -0.0004 and the result 0.24999996.
f32 refined(f32 x) {
    const f32 first = estimate(x);
    return std::fma(-first, std::fma(x, first, -1.0F), first);
}

}  // namespace zmv::test
