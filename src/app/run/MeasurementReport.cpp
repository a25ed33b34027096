/*
 * Reduces per-frame timings to count, median, 99th percentile and maximum, and lays them out as
 * text with the peak memory. Format summarises the stored samples anew at each call, so it
 * reflects what has been added so far.
 */
#include "app/run/MeasurementReport.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {
namespace {

std::string Line(const char* label, const MeasurementReport::Summary& s) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "  %-22s median %8.3f ms   p99 %8.3f ms   max %8.3f ms\n",
                  label, s.median, s.p99, s.max);
    return buffer;
}

}  // namespace

// Takes its own copy, so sorting leaves the recorded order alone. No samples gives all zeros.
MeasurementReport::Summary MeasurementReport::Summarise(std::vector<double> samples) {
    Summary s;
    s.count = samples.size();
    if (samples.empty())
        return s;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    // Nearest rank: the smallest sample with at least 99 % of the samples at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    // The rank counts from 1, hence the - 1: 200 samples give rank 198 and index 197, while 10
    // samples give rank 10, the maximum.
    s.p99 = samples[std::max<std::size_t>(rank, 1) - 1];
    s.max = samples.back();
    return s;
}

long MeasurementReport::PeakResidentKiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0;
    return usage.ru_maxrss;  // kilobytes on Linux
}

std::string MeasurementReport::Format() const {
    const Summary update = Update();
    const Summary render = Render();
    std::string out = "quillbrook report: " + std::to_string(update.count) + " frames, " + mode_ +
                      ", 1/60 s steps\n";
    out += Line("update (engine.Step)", update);
    // Without samples a row of zeros would look like a real measurement, so the text says there
    // was none.
    if (render.count > 0)
        out += Line("render (RenderFrame)", render);
    else
        out += "  render (RenderFrame)   not measured: no renderer in this build\n";
    char memory[96];
    std::snprintf(memory, sizeof memory, "  %-22s %.1f MiB (ru_maxrss)\n", "peak memory",
                  static_cast<double>(peakKiB_) / 1024.0);
    out += memory;
    return out;
}

}  // namespace app
