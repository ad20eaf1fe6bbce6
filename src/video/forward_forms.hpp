// The integer forms of the conversions from RGB. Callers compare frames bit for bit, so every form keeps its
// own coefficients and rounding, however slightly it differs from the next.
//
// A form has `luma(pixels)` and `chroma(pixels)`. The latter takes single pixels, or the sums of those that
// share a chroma sample.
#pragma once

#include "video/fixed_point.hpp"

namespace zmv::video {

struct Chroma {
    I16x32 cb;
    I16x32 cr;
};

using Weights = std::array<int, 3>;  // of R, G and B

struct Matrix {
    Weights y;
    Weights cb;
    Weights cr;
};

// How weighted samples become a component: (sum of products / 2^productShift + addend) >> shift. It is stated
// for one pixel; over the sums of several it gives their mean.
struct Rounding {
    Products products = Products::exact;
    int productShift = 0;
    int addend = 0;
    int shift = 0;
};

template <Weights W, Rounding Rule, class Channel>
I16x32 weigh(const Colour<Channel>& pixels) {
    constexpr int countBits = Colour<Channel>::countBits;
    if constexpr (Rule.products == Products::exact) {
        return exactSum<WeightedSum<3>{W, Rule.addend << countBits, Rule.shift + countBits}>(pixels.values());
    } else {
        constexpr int shift = Rule.productShift + countBits;
        const U16x32 sum = as<U16x32>(product<W[0], shift, Rule.products>(pixels.r)) +
                           as<U16x32>(product<W[1], shift, Rule.products>(pixels.g)) +
                           as<U16x32>(product<W[2], shift, Rule.products>(pixels.b)) + u16{Rule.addend};
        // Luma may need all 16 bits, and chroma its sign.
        constexpr bool isLuma = W[0] > 0 && W[1] > 0;
        return isLuma ? as<I16x32>(sum >> Rule.shift) : as<I16x32>(sum) >> Rule.shift;
    }
}

template <Matrix M, Rounding ForLuma, Rounding ForChroma>
struct MatrixForm {
    static I16x32 luma(const auto& pixels) { return weigh<M.y, ForLuma>(pixels); }

    static Chroma chroma(const auto& pixels) {
        return {weigh<M.cb, ForChroma>(pixels), weigh<M.cr, ForChroma>(pixels)};
    }
};

constexpr Rounding exactly(int addend, int shift) {
    return {Products::exact, 0, addend, shift};
}

// For a pair whose second pixel is missing.
template <class Form>
struct FirstOfPair {
    static I16x32 luma(const auto& pixels) { return Form::luma(pixels); }

    static Chroma chroma(const Colour<PairSums<1>>& pair) {
        return Form::chroma(pixelsOf<Even>(Triple<U8x64>{pair.r.rows[0], pair.g.rows[0], pair.b.rows[0]}));
    }
};

// ---- Studio range

// The chroma offset 128 with a rounding term of one half or of one eighth, times 2^16.
inline constexpr int chromaAndHalf = 0x808000;
inline constexpr int chromaAndEighth = 0x802000;

// The whole sum, rounded once.
template <Matrix M, int ChromaAddend>
using StudioReferenceForm = MatrixForm<M, exactly(0x108000, 16), exactly(ChromaAddend, 16)>;

// Each product is made whole in units of 1/128, with luma weights that are halved and rounded up.
template <Matrix M, Products ChromaProducts = Products::floored, int ChromaAddend = 16448>
using StudioBlockForm =
    MatrixForm<Matrix{{(M.y[0] + 1) / 2, (M.y[1] + 1) / 2, (M.y[2] + 1) / 2}, M.cb, M.cr},
               Rounding{Products::floored, 8, 2112, 7}, Rounding{ChromaProducts, 9, ChromaAddend, 7}>;

// Each coefficient times 2^16.
inline constexpr Matrix Bt601StudioMatrix{
    {16843, 33030, 6423}, {-9699, -19071, 28770}, {28770, -24117, -4653}};
inline constexpr Matrix Bt709CscMatrix{{11993, 40239, 4063}, {-6619, -22151, 28770}, {28770, -26149, -2621}};

// Each coefficient times 2^14.
inline constexpr Matrix bt601MatrixQ14{{4211, 8258, 1606}, {-2425, -4768, 7193}, {7193, -6029, -1163}};

struct Bt601ForwardQ16 : StudioReferenceForm<Bt601StudioMatrix, chromaAndHalf> {};
// Q18 is only a name: like Q16 it counts in units of 2^-16, and it rounds chroma by an eighth, not a half.
struct Bt601ForwardQ18 : StudioReferenceForm<Bt601StudioMatrix, chromaAndEighth> {};
struct Bt601BlockForm : StudioBlockForm<Bt601StudioMatrix> {};
struct Bt601ForwardQ14 : MatrixForm<bt601MatrixQ14, exactly(16 << 14, 14), exactly(128 << 14, 14)> {};
struct Bt601ForwardQ8 : MatrixForm<Bt601StudioMatrix, Rounding{Products::floored, 8, 16 * 256 + 128, 8},
                                   Rounding{Products::floored, 9, 16448, 7}> {};
struct Bt601ForwardQ6 : MatrixForm<bt601MatrixQ14, Rounding{Products::roundedMagnitude, 8, 1026, 6},
                                   Rounding{Products::roundedMagnitude, 8, 8194, 6}> {};

// In units of 2^-16, as Bt601ForwardQ18.
struct Bt709CscForwardQ18 : StudioReferenceForm<Bt709CscMatrix, chromaAndEighth> {};
struct Bt709CscForwardQ7 : StudioBlockForm<Bt709CscMatrix> {};

// The same as Q7, but negative terms are subtracted after their floor.
template <int ChromaAddend>
struct Bt709CscSubtracting : StudioBlockForm<Bt709CscMatrix, Products::flooredMagnitude, ChromaAddend> {};

// ---- Full-range luma

inline constexpr Matrix Bt709HdtvMatrix{{13959, 46858, 4719}, {-7668, -25821, 33489}, {33489, -30409, -3080}};
inline constexpr Matrix bt709HdtvMatrixQ15{
    {6980, 23429, 2359}, {-3834, -12911, 16744}, {16744, -15204, -1540}};

// Serial video keeps the bytes 0 and 255 for its timing codes.
template <class Form>
struct Within1To254 {
    static I16x32 luma(const auto& pixels) { return clamp(Form::luma(pixels), 1, 254); }

    static Chroma chroma(const auto& pixels) {
        const auto [cb, cr] = Form::chroma(pixels);
        return {clamp(cb, 1, 254), clamp(cr, 1, 254)};
    }
};

template <int ChromaAddend>
struct Bt709HdtvReferenceForm
    : Within1To254<MatrixForm<Bt709HdtvMatrix, exactly(0x8000, 16), exactly(ChromaAddend, 16)>> {};

struct Bt709HdtvBlockForm : Within1To254<MatrixForm<bt709HdtvMatrixQ15, Rounding{Products::floored, 8, 64, 7},
                                                    Rounding{Products::floored, 9, 8224, 6}>> {};

}  // namespace zmv::video
