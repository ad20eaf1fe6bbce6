// The integer forms of the conversions to RGB. Callers compare frames bit for bit, so every form keeps its
// own coefficients and rounding, however slightly it differs from the next.
#pragma once

#include "video/fixed_point.hpp"

namespace zmv::video {

// The entries of an inverse matrix that are not zero. In analogue YUV, Cb and Cr stand for U and V.
struct InverseMatrix {
    int y;
    int redCr;
    int greenCb;
    int greenCr;
    int blueCb;
};

// Each of R, G and B is (sum of products / 2^productShift + addend) >> shift, saturated to a byte.
struct InverseForm {
    InverseMatrix matrix;
    int lumaOffset;
    int chromaOffset = 128;
    Products products = Products::exact;
    int productShift = 0;
    std::array<int, 3> addends{};
    int shift;
};

// A 32-bit form.
constexpr InverseForm summed(InverseMatrix matrix, int lumaOffset, int addend, int shift = 16) {
    return {matrix, lumaOffset, 128, Products::exact, 0, {addend, addend, addend}, shift};
}

// A 16-bit form.
constexpr InverseForm termwise(InverseMatrix matrix, int lumaOffset, Products products, int addend, int shift,
                               int productShift = 9) {
    return {matrix, lumaOffset, 128, products, productShift, {addend, addend, addend}, shift};
}

// The form with other addends for R, G and B.
constexpr InverseForm withAddends(InverseForm form, std::array<int, 3> addends) {
    form.addends = addends;
    return form;
}

// The form on samples as they are, with their offsets folded into the addends.
constexpr InverseForm onRawSamples(InverseForm form, std::array<int, 3> addends) {
    form.lumaOffset = 0;
    form.chromaOffset = 0;
    return withAddends(form, addends);
}

// Whatever does not involve luma is summed first, so that pixels which share their chroma share that work.
template <const InverseForm& Form, class Luma, class Cb, class Cr>
Triple<I16x32> toRgb(const Luma& y, const Cb& cb, const Cr& cr) {
    constexpr InverseMatrix m = Form.matrix;
    if constexpr (Form.products == Products::exact) {
        const Triple<I16x32> values{y.template times<1>(), cb.template times<1>(), cr.template times<1>()};
        return {exactSum<WeightedSum<3>{{m.y, 0, m.redCr}, Form.addends[0], Form.shift}>(values),
                exactSum<WeightedSum<3>{{m.y, m.greenCb, m.greenCr}, Form.addends[1], Form.shift}>(values),
                exactSum<WeightedSum<3>{{m.y, m.blueCb, 0}, Form.addends[2], Form.shift}>(values)};
    } else {
        constexpr int bits = Form.productShift;
        constexpr i16 common = Form.addends[0] == Form.addends[1] ? Form.addends[0] : 0;
        constexpr auto own = [](int channel) { return static_cast<i16>(Form.addends[channel] - common); };
        constexpr int sign = Form.products == Products::floored ? 1 : -1;
        const I16x32 luma = product<m.y, bits>(y) + common;
        const I16x32 red = product<m.redCr, bits>(cr) + own(0);
        const I16x32 green =
            product<sign * m.greenCb, bits>(cb) + product<sign * m.greenCr, bits>(cr) + i16{sign * own(1)};
        const I16x32 blue = product<m.blueCb, bits>(cb) + own(2);
        return {(luma + red) >> Form.shift, (sign > 0 ? luma + green : luma - green) >> Form.shift,
                (luma + blue) >> Form.shift};
    }
}

// ---- BT.601. V forms have 16-bit lanes and Q forms 32 bits. Those that do not round decode white to 254.

inline constexpr InverseMatrix Bt601InverseMatrix{76284, 104595, -25690, -53281, 132186};
inline constexpr InverseMatrix Bt601InverseQ16Alt{76282, 104593, -25689, -53279, 132184};
inline constexpr InverseMatrix Bt601InverseQ13{9535, 13074, -3211, -6660, 16523};
inline constexpr InverseMatrix Bt601InverseQ13Alt{9536, 13074, -3203, -6660, 16523};
inline constexpr InverseMatrix Bt601InverseQ12{4769, 6537, -1605, -3330, 8263};

// What the offsets 16 and 128 add to R, G and B through the real coefficients, times 2^16.
inline constexpr std::array<int, 3> Bt601InverseQ16Offset{-14608761, 8887730, -18140365};

inline constexpr InverseForm V12 = termwise(Bt601InverseQ12, 16, Products::flooredMagnitude, 4, 3);
inline constexpr InverseForm V12T = withAddends(V12, {});
inline constexpr InverseForm V12F = onRawSamples(V12, {-1779, 1089, -2211});
inline constexpr InverseForm V13 = termwise(Bt601InverseQ13, 16, Products::flooredMagnitude, 8, 4);
inline constexpr InverseForm V13T = termwise(Bt601InverseQ13Alt, 16, Products::floored, 0, 4);

inline constexpr InverseForm QA = summed(Bt601InverseQ16Alt, 16, 0x8000);
inline constexpr InverseForm QB = summed(Bt601InverseMatrix, 16, 0x8000);
inline constexpr InverseForm Q411 = summed({76294, 104595, -25625, -53281, 132186}, 16, 0x8000);
inline constexpr InverseForm QX = summed(Bt601InverseMatrix, 16, 0);
inline constexpr InverseForm QF = onRawSamples(QX, Bt601InverseQ16Offset);
inline constexpr InverseForm Q12T = summed(Bt601InverseQ12, 16, 0, 12);

// ---- BT.709

inline constexpr InverseForm Bt709CscInverseQ16 = summed({76284, 117506, -13959, -34996, 138609}, 16, 0x8000);
inline constexpr InverseForm Bt709CscInverseQ13 =
    termwise({9535, 14688, -1745, -4375, 17326}, 16, Products::flooredMagnitude, 4, 4);
inline constexpr InverseForm Bt709CscInverseQ13Truncated = withAddends(Bt709CscInverseQ13, {});

inline constexpr InverseForm Bt709HdtvInverseQ16 = summed({65536, 100925, -11993, -30081, 119013}, 0, 0x8000);
inline constexpr InverseForm Bt709HdtvInverseQ13 =
    termwise({8192, 12616, -1499, -3760, 14877}, 0, Products::flooredMagnitude, 8, 4);

// ---- Analogue YUV. A number in a name is the coefficient of V in red, which tells the sets apart.

inline constexpr InverseMatrix yuvSet9338{8192, 9338, -3227, -4759, 16645};
inline constexpr InverseMatrix yuvSet9339{8192, 9339, -3228, -4760, 16646};

inline constexpr InverseForm Yuv74710 = summed({65536, 74710, -25820, -38075, 133168}, 0, 0);
inline constexpr InverseForm Yuv74711 = summed({65536, 74711, -25821, -38076, 133169}, 0, 0);
inline constexpr InverseForm Yuv74711Rounded = withAddends(Yuv74711, {0x8000, 0x8000, 0x8000});
inline constexpr InverseForm Yuv74711RoundedButGreen = withAddends(Yuv74711, {0x8000, 0, 0x8000});
inline constexpr InverseForm YuvQ13SingleFloor = summed(yuvSet9338, 0, 0, 13);

inline constexpr InverseForm YuvHalving9338 = termwise(yuvSet9338, 0, Products::floored, 0, 1, 12);
inline constexpr InverseForm YuvHalving9339 = termwise(yuvSet9339, 0, Products::floored, 0, 1, 12);
inline constexpr InverseForm YuvQ13Direct = termwise(yuvSet9339, 0, Products::floored, 0, 0, 13);
inline constexpr InverseForm YuvQ12 =
    termwise({4096, 4669, -1614, -2380, 8323}, 0, Products::flooredMagnitude, 4, 3);
inline constexpr InverseForm YuvSixteenY =
    termwise({8192, 9338, -3227, -4759, 16646}, 0, Products::flooredMagnitude, 8, 4);

}  // namespace zmv::video
