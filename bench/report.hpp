// A line for each operation, then a summary of each family.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace zmv::bench {

// The names of two counters. Any other counter is the speedup over the peer of that name.
inline constexpr const char* pixelRateCounter = "pixels/s";
inline constexpr const char* copiesCounter = "copies";

class Report : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Figures {
        std::multimap<double, std::string> byCopies;
        std::vector<double> speedups;
    };

    std::map<std::string, Figures> families_;
};

}  // namespace zmv::bench
