/*
 * Times LibRaw's demosaicing of the call's own mosaic on one thread. The mosaic is opened as a raw
 * Bayer buffer and unpacked once, in the untimed preparation. Each trial then runs LibRaw's whole
 * processing, but returns only the time between two hooks around the interpolation.
 */
#include <libraw/libraw.h>

#include <cstdlib>

#include "peer.hpp"

namespace zmv::bench {
namespace {

// Times the interpolation alone, between the two hooks that LibRaw calls around it.
class Interpolation : public LibRaw {
public:
    Interpolation(const test::GuardedPlane& mosaic, int quality) : samples_(mosaic.bytes()) {
        imgdata.params.user_qual = quality;
        // The hooks are plain function pointers, so the lambdas capture nothing and reach the
        // object through the pointer that LibRaw hands them.
        callbacks.pre_interpolate_cb = [](void* self) {
            static_cast<Interpolation*>(self)->start_ = Clock::now();
        };
        callbacks.post_interpolate_cb = [](void* self) {
            static_cast<Interpolation*>(self)->end_ = Clock::now();
        };
        const int opened = open_bayer(samples_.data(), samples_.size(), mosaic.samples(), mosaic.rows(), 0, 0,
                                      0, 0, 0, LIBRAW_OPENBAYER_RGGB, 0, 0, 0);
        if (opened != LIBRAW_SUCCESS || unpack() != LIBRAW_SUCCESS) {
            throw std::runtime_error("LibRaw refuses the mosaic");
        }
    }

    double seconds() {
        if (dcraw_process() != LIBRAW_SUCCESS) throw std::runtime_error("LibRaw failed");
        return std::chrono::duration<double>(end_ - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    // A copy of the mosaic that lives as long as the object that reads from it.
    std::vector<u8> samples_;
    Clock::time_point start_;
    Clock::time_point end_;
};

auto interpolating(int quality) {
    return [=](Call& call) -> Trial {
        // OpenMP reads this when it is loaded, so it is too late to set it here.
        const char* threads = std::getenv("OMP_NUM_THREADS");
        // An unset variable is refused too, as OpenMP would then pick the number of threads
        // itself. The null test must come first, because a string cannot be made from null.
        if (threads == nullptr || std::string(threads) != "1") {
            throw std::runtime_error("set OMP_NUM_THREADS=1");
        }
        // A std::function must be copyable, so the object sits behind a shared pointer and copies
        // of the trial use the same one.
        return [interpolation = std::make_shared<Interpolation>(call.source[0], quality)] {
            return interpolation->seconds();
        };
    };
}

constexpr int vng = 1;
constexpr int ahd = 3;

const PeerLibrary library("LibRaw", {
                                        {"CFAToBGRA_VNG_16u_C1C4R", "VNG", interpolating(vng)},
                                        {"DemosaicAHD_16u_C1C3R", "AHD (which judges homogeneity in Lab)",
                                         interpolating(ahd)},
                                    });

}  // namespace
}  // namespace zmv::bench
