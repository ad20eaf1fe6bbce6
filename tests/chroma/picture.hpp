// The samples of a YCbCr image of any layout, for the plain references.
#pragma once

#include <regex>

#include "support/expectations.hpp"

namespace zmv::test {

enum Component { luma, blue, red };

// One side of an operation, as its name spells it.
struct Format {
    std::string order;     // "YCbCr", "YCrCb" or "CbYCr"
    std::string sampling;  // "422", "420", "411" or "1620"
    std::string layout;    // "C2", "P2" or "P3"

    int across() const { return sampling == "411" || sampling == "1620" ? 4 : 2; }
    int down() const { return sampling == "1620" ? 4 : (sampling == "420" ? 2 : 1); }

    // Sample i of row y of a component.
    u8& at(const Image& image, int component, int i, int y) const {
        if (layout == "C2") {
            const int first = order == "CbYCr" ? 1 : 0;
            return image[0].row(
                y)[component == luma ? 2 * i + first : 4 * i + 2 * rank(component) + 1 - first];
        }
        if (component == luma) return image[0].row(y)[i];
        return layout == "P2" ? image[1].row(y)[2 * i + rank(component)]
                              : image[1 + rank(component)].row(y)[i];
    }

    int rank(int component) const { return (component == red) != (order == "YCrCb") ? 1 : 0; }
};

// The source's and the destination's.
inline std::pair<Format, Format> formatsOf(const std::string& label) {
    static const std::regex name(R"((\D+)(\d+)(?:To(\D*)(\d+))?_.*8u_([CP]\d)([CP]\d)?R)");
    std::smatch part;
    if (!std::regex_match(label, part, name)) throw std::invalid_argument(label);
    const auto second = [&](int own, int shared) { return part[part.length(own) > 0 ? own : shared].str(); };
    Format to{second(3, 1), second(4, 2), second(6, 5)};
    if (label == "YCbCr420ToYCrCb420_8u_P2P3R") to.order = "YCbCr";
    return {{part[1], part[2], part[5]}, to};
}

// One chroma component of the source's rounded region. Past its edges, the edge repeats.
struct ChromaSource {
    std::function<int(int, int)> sample;
    int width;
    int height;

    int operator()(int i, int y) const {
        return sample(std::clamp(i, 0, width - 1), std::clamp(y, 0, height - 1));
    }
};

// What sample i of row y of the destination's chroma should be.
using ChromaRule = std::function<int(const ChromaSource&, int i, int y)>;

// The operation keeps luma, follows the rule, and leaves alone what lies past its last whole unit.
inline void expectChroma(const std::string& label, const ChromaRule& rule, const std::vector<int>& heights) {
    const auto formats = formatsOf(label);
    const auto reference = [&](Call& call) {
        const Format& from = formats.first;
        const Format& to = formats.second;
        const RoiSize unit = call.operation.contract.unit;
        const int width = call.size.width / unit.width * unit.width;
        const int height = call.size.height / unit.height * unit.height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                to.at(call.destination, luma, x, y) = from.at(call.source, luma, x, y);
            }
        }
        for (const int component : {blue, red}) {
            const ChromaSource source{[&](int i, int y) { return from.at(call.source, component, i, y); },
                                      width / from.across(), height / from.down()};
            for (int y = 0; y < height / to.down(); ++y) {
                for (int i = 0; i < width / to.across(); ++i) {
                    to.at(call.destination, component, i, y) = static_cast<u8>(rule(source, i, y));
                }
            }
        }
    };
    std::vector<RoiSize> sizes;
    for (const int height : heights) {
        for (const int width :
             {2, 3, 4, 7, 8, 30, 32, 36, 60, 62, 64, 66, 68, 124, 128, 130, 132, 192, 260, 287})
            sizes.push_back({width, height});
    }
    expectMatches(operation(label), reference, {.sizes = sizes});
}

inline int meanOf(int a, int b, bool roundsUp) {
    return (a + b + (roundsUp ? 1 : 0)) / 2;
}

}  // namespace zmv::test
