#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace app {

// Per-frame timings of a --frames run and the peak memory, summarised for people.
class MeasurementReport {
public:
    struct Summary {
        std::size_t count = 0;
        double median = 0;  // milliseconds
        double p99 = 0;     // nearest rank
        double max = 0;
    };

    void AddUpdate(double milliseconds) { update_.push_back(milliseconds); }
    void AddRender(double milliseconds) { render_.push_back(milliseconds); }
    void SetPeakMemoryKiB(long kib) { peakKiB_ = kib; }
    void SetMode(std::string mode) { mode_ = std::move(mode); }

    static Summary Summarise(std::vector<double> samples);
    // The process's peak resident set so far (getrusage ru_maxrss).
    static long PeakResidentKiB();

    Summary Update() const { return Summarise(update_); }
    Summary Render() const { return Summarise(render_); }
    // One readable block, lines ending in '\n'.
    std::string Format() const;

private:
    std::vector<double> update_;
    std::vector<double> render_;
    long peakKiB_ = 0;
    std::string mode_ = "headless";
};

}  // namespace app
