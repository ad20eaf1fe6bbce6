/*
 * Prints the benchmark's table as it runs and a summary at the end. The context comes first and
 * prints the processor and the headings. Each batch of runs then prints its lines and files its
 * figures under the family, the part of the name before the slash. The final step reads those
 * figures to give each family's median, worst case and speedups.
 */
#include "report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace zmv::bench {
namespace {

std::string processorName() {
    std::ifstream description("/proc/cpuinfo");
    std::map<std::string, std::string> fields;
    // A blank line ends the first processor's entry, and the others are not read.
    for (std::string line; std::getline(description, line) && !line.empty();) {
        // The key ends at the first tab and the value starts two characters after the colon. For a
        // line that ends with its colon that would be past the end, where substr throws, so the
        // start is held to the line's length.
        fields[line.substr(0, line.find('\t'))] = line.substr(std::min(line.find(':') + 2, line.size()));
    }
    return fields["model name"] + " (family " + fields["cpu family"] + ", model " + fields["model"] + ")";
}

}  // namespace

bool Report::ReportContext(const Context& /*context*/) {
    std::printf("%s, one thread\n\n%-62s %10s %7s  %s\n", processorName().c_str(), "operation", "Mpixels/s",
                "copies", "speedup");
    return true;
}

void Report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        Figures& family = families_[name.substr(0, name.find('/'))];
        const double copies = run.counters.at(copiesCounter);
        family.byCopies.emplace(copies, name.substr(name.find('/') + 1));
        std::printf("%-62s %10.0f %7.2f", name.c_str(), run.counters.at(pixelRateCounter) / 1e6, copies);
        for (const auto& [peer, speedup] : run.counters) {
            if (peer == pixelRateCounter || peer == copiesCounter) continue;
            family.speedups.push_back(speedup);
            std::printf("  %.2fx %s", speedup.value, peer.c_str());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
}

void Report::Finalize() {
    std::printf("\n");
    for (const auto& [name, family] : families_) {
        const auto& [byCopies, speedups] = family;
        // The map is sorted by copies, so the middle entry is the median; of four entries it is
        // the third. No family is empty, as ReportRuns adds a figure to each that it creates.
        const double median = std::next(byCopies.begin(), std::ssize(byCopies) / 2)->first;
        const auto& [worst, slowest] = *byCopies.rbegin();
        std::printf("%s: %zu timed, median %.2f copies, most %.2f (%s)", name.c_str(), byCopies.size(),
                    median, worst, slowest.c_str());
        if (!speedups.empty()) {
            double logSum = 0;
            // The mean of the logarithms lets speedups of 2 and 0.5 cancel to 1, where a plain
            // mean would give 1.25.
            for (const double speedup : speedups) logSum += std::log(speedup);
            std::printf("; speedup at least %.2f, geometric mean %.2f",
                        *std::min_element(speedups.begin(), speedups.end()),
                        std::exp(logSum / static_cast<double>(speedups.size())));
        }
        std::printf("\n");
    }
}

}  // namespace zmv::bench
