// Measures the paint canvas: circle stamps, the coverage count against plain read bandwidth, a fast stroke.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/Masking/Scripts/MaskCanvas.h"

namespace {

using game::MaskCanvas;

// A decimal gigabyte, 10^9 bytes rather than 2^30, so the 256 MiB buffer counts as about 0.268 GB
// in the rates.
constexpr double kGB = 1e9;

// The pizza sauce layer: an opaque source, started transparent, painted opaque, radius 24.
std::unique_ptr<MaskCanvas> SauceLayer(int w, int h) {
    auto source = std::make_shared<engine::Texture>(w, h, "BenchSauce");
    auto& px = source->Pixels();
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = 200;
        // i moves four bytes per pixel, so this green value rises by one every 8 pixels and wraps
        // at 256: pixel 8 has i = 32 and gets 1. The source is therefore not one flat colour.
        px[i + 1] = static_cast<uint8_t>(i >> 5);
        px[i + 2] = 30;
        px[i + 3] = 255;
    }
    auto canvas = std::make_unique<MaskCanvas>();
    // Both fields are set before InitializeEverything, so the set-up runs with them already in
    // place.
    canvas->isInitialAlphaZero = true;
    canvas->paintColor = {0, 0, 0, 255};
    canvas->InitializeEverything({1080, 1920}, source.get());
    return canvas;
}

// Half the canvas painted in blobs, so the count sees a realistic mix of values.
void PaintBlobs(MaskCanvas& canvas) {
    // The fixed seed gives the same 400 centres on every call for a given canvas size, so
    // CoverageCount and PlainRead work on equally painted canvases.
    std::mt19937 rng(11);
    for (int i = 0; i < 400; ++i) {
        canvas.StampCircle(static_cast<int>(rng() % canvas.TexWidth()),
                           static_cast<int>(rng() % canvas.TexHeight()));
    }
}

// The plain read the count is compared with: the same bytes, the same vector width and
// the same four loads in flight, doing nothing but adding them up.
uint64_t PlainSum(const uint8_t* data, std::size_t n) {
    // The three loops share i, each taking over where the last stopped. With SSE2, n = 77 is read
    // as one block of 64, one word of 8 and 5 single bytes. The total adds whole 64-bit words and
    // may wrap, so it is not a byte sum; it exists only to give the loads a used result.
    std::size_t i = 0;
    uint64_t total = 0;
#if defined(__SSE2__)
    // Four separate accumulators keep the additions independent of each other. With a single one,
    // each add would wait for the previous add, and the loop could measure that delay instead of
    // read bandwidth.
    __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0;
    for (; i + 64 <= n; i += 64) {
        const __m128i* p = reinterpret_cast<const __m128i*>(data + i);
        a0 = _mm_add_epi64(a0, _mm_loadu_si128(p + 0));
        a1 = _mm_add_epi64(a1, _mm_loadu_si128(p + 1));
        a2 = _mm_add_epi64(a2, _mm_loadu_si128(p + 2));
        a3 = _mm_add_epi64(a3, _mm_loadu_si128(p + 3));
    }
    const __m128i s = _mm_add_epi64(_mm_add_epi64(a0, a1), _mm_add_epi64(a2, a3));
    uint64_t lanes[2];
    std::memcpy(lanes, &s, sizeof lanes);
    total = lanes[0] + lanes[1];
#endif
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // Copying through memcpy allows a word to be read at whatever alignment data + i has,
        // without breaking the aliasing rules.
        std::memcpy(&w, data + i, 8);
        total += w;
    }
    for (; i < n; ++i) total += data[i];
    return total;
}

void CircleStamps(benchmark::State& state, uint8_t paintAlpha) {
    auto canvas = SauceLayer(1024, 1024);
    // Replaces the opaque alpha that SauceLayer chose, so one function serves both the 255 and the
    // 128 benchmark.
    canvas->paintColor.a = paintAlpha;
    std::mt19937 rng(5);
    // The centres are drawn before the timed loop so that the random generator is not part of the
    // cost. The size must stay a power of two, because the loop wraps with & 4095: i = 4096 goes
    // back to entry 0. From then on the stamps land on places already visited.
    std::vector<std::pair<int, int>> at(4096);
    for (auto& p : at) p = {static_cast<int>(rng() % 1024), static_cast<int>(rng() % 1024)};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = at[i++ & 4095];
        canvas->StampCircle(x, y);
    }
    benchmark::DoNotOptimize(canvas->AlphaPlane().data());
    state.counters["stamps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

// Uses the same seed and ring of centres as CircleStamps, so the two rates differ by the kind of
// stamp and not by where the stamps fall.
void EraseStamps(benchmark::State& state) {
    auto canvas = SauceLayer(1024, 1024);
    std::mt19937 rng(5);
    std::vector<std::pair<int, int>> at(4096);
    for (auto& p : at) p = {static_cast<int>(rng() % 1024), static_cast<int>(rng() % 1024)};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [x, y] = at[i++ & 4095];
        canvas->EraseWithImage(x, y);
    }
    benchmark::DoNotOptimize(canvas->AlphaPlane().data());
    state.counters["stamps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

void CoverageCount(benchmark::State& state, int w, int h) {
    auto canvas = SauceLayer(w, h);
    PaintBlobs(*canvas);
    for (auto _ : state) {
        float coverage = canvas->CountCoverage();
        benchmark::DoNotOptimize(coverage);
    }
    const double bytes = static_cast<double>(canvas->AlphaPlane().size());
    state.counters["GBps"] = benchmark::Counter(bytes * static_cast<double>(state.iterations()) / kGB,
                                                benchmark::Counter::kIsRate);
    // Takes each byte of the alpha plane as one pixel, so 1 GB/s shows as 1000 Mpixels/s. A plane
    // with more bytes per pixel would need a different figure here.
    state.counters["Mpixels_per_s"] = benchmark::Counter(
        bytes * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void PlainRead(benchmark::State& state, int w, int h) {
    auto canvas = SauceLayer(w, h);
    PaintBlobs(*canvas);
    // Fetched once after painting, so the timed loop holds nothing but the reads.
    const auto plane = canvas->AlphaPlane();
    for (auto _ : state) {
        uint64_t sum = PlainSum(plane.data(), plane.size());
        benchmark::DoNotOptimize(sum);
    }
    state.counters["GBps"] = benchmark::Counter(
        static_cast<double>(plane.size()) * static_cast<double>(state.iterations()) / kGB,
        benchmark::Counter::kIsRate);
}

// Beyond every cache: what main memory gives one core, for context.
void PlainReadMainMemory(benchmark::State& state) {
    // Filling with 1 writes to the whole buffer, so its pages are in memory before timing starts
    // and page faults do not count as read time.
    std::vector<uint8_t> big(std::size_t{256} << 20, 1);
    for (auto _ : state) {
        uint64_t sum = PlainSum(big.data(), big.size());
        benchmark::DoNotOptimize(sum);
    }
    state.counters["GBps"] = benchmark::Counter(
        static_cast<double>(big.size()) * static_cast<double>(state.iterations()) / kGB,
        benchmark::Counter::kIsRate);
}

// A finger that crosses the whole 1024 × 1024 canvas corner to corner between two frames:
// the press frame, then one frame with the end stamp, the joined line and the counts.
void FastDiagonalStroke(benchmark::State& state, bool upload) {
    auto canvas = SauceLayer(1024, 1024);
    int reports = 0;
    // The handler counts coverage reports, from which the loop below works out how many stamps a
    // stroke made.
    canvas->OnPrecentageAlphaChange.Subscribe([&](float) { ++reports; });
    long long stamps = 0;
    for (auto _ : state) {
        const int before = canvas->CheckAlphaValue();
        const int reportsBefore = reports;
        canvas->PaintSinglePointer({.pressed = true, .held = true, .hit = engine::Vec2{8, 8}});
        // The end point lies 8 pixels inside the far edge, as the start lies 8 inside the near
        // one. Both calls are timed, so a stroke's figure includes the press frame.
        canvas->PaintSinglePointer({.held = true, .hit = engine::Vec2{1015, 1015}});
        // The two registered variants differ only in this call, so the gap between their times is
        // the cost of the upload.
        if (upload) canvas->FlushToTexture();
        // CheckAlphaValue is treated as a countdown that starts again at each report. With 30
        // stamps per report, 3 reports, 30 before and 12 after, the stroke made 3 * 30 + 30 - 12 =
        // 108 stamps.
        stamps += (reports - reportsBefore) * MaskCanvas::kStampsPerReport + before -
                  canvas->CheckAlphaValue();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["stamps_per_stroke"] = static_cast<double>(stamps) / n;
    state.counters["counts_per_stroke"] = static_cast<double>(reports) / n;
}

// Keeps each run's figures so main can print the summary with the ratios.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates arrive under names with a suffix such as "_median", so they do not overwrite
        // plain runs. Runs that share a name do, and the last one stays.
        for (const Run& run : runs) results[run.benchmark_name()] = run;
    }
    /// The median of repeated runs when there is one, else the single run.
    const Run* Find(const std::string& name) const {
        auto it = results.find(name + "_median");
        if (it == results.end()) it = results.find(name);
        return it == results.end() ? nullptr : &it->second;
    }
    // A benchmark left out by a command-line filter, or a missing counter, reads as 0, so the
    // summary still prints. Rates are already divided by time when they reach the reporter.
    double Counter(const std::string& name, const std::string& counter) const {
        const Run* run = Find(name);
        if (run == nullptr) return 0;
        auto c = run->counters.find(counter);
        return c == run->counters.end() ? 0 : c->second.value;
    }
    std::map<std::string, Run> results;
};

}  // namespace

int main(int argc, char** argv) {
    spdlog::set_level(spdlog::level::err);  // set-up warnings of the canvas are not the subject here

    // The summary below looks results up by these exact names, so a renamed benchmark must be
    // renamed there too or its figure prints as 0.
    benchmark::RegisterBenchmark("CircleStamp/r24/opaque", CircleStamps, uint8_t{255});
    benchmark::RegisterBenchmark("CircleStamp/r24/alpha128", CircleStamps, uint8_t{128});
    benchmark::RegisterBenchmark("EraseStamp/r24", EraseStamps);
    // The summary loop repeats these sizes as text, so a new size has to be added in both places.
    for (auto [w, h] : {std::pair{1024, 1024}, std::pair{1080, 1920}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        benchmark::RegisterBenchmark(("CoverageCount/" + size).c_str(), CoverageCount, w, h);
        benchmark::RegisterBenchmark(("PlainSum/" + size).c_str(), PlainRead, w, h);
    }
    benchmark::RegisterBenchmark("PlainSum/256MiB", PlainReadMainMemory)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FastDiagonalStroke/1024", FastDiagonalStroke, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FastDiagonalStroke/1024+upload", FastDiagonalStroke, true)
        ->Unit(benchmark::kMillisecond);

    // The figures are medians of five runs unless the command line says otherwise: a
    // shared machine makes single runs of the memory-bound loops swing.
    std::vector<char*> args(argv, argv + argc);
    // These are named strings because args keeps raw pointers into them; they must live until
    // Initialize has read the flags.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    bool repetitionsGiven = false;
    // An argument containing "repetitions" turns off both defaults. With --benchmark_repetitions=1
    // there is no median, and Find falls back to the single run.
    for (int i = 1; i < argc; ++i) repetitionsGiven |= std::strstr(argv[i], "repetitions") != nullptr;
    if (!repetitionsGiven) {
        args.push_back(repetitions.data());
        args.push_back(aggregatesOnly.data());
    }
    // Initialize removes the flags it recognises and lowers the count, so it gets its own variable
    // instead of argc.
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n== paint canvas summary ==\n");
    std::printf("circle stamps r24 (opaque, incl. every-30th count): %.0f /s\n",
                reporter.Counter("CircleStamp/r24/opaque", "stamps_per_s"));
    std::printf("circle stamps r24 (alpha 128, incl. every-30th count): %.0f /s\n",
                reporter.Counter("CircleStamp/r24/alpha128", "stamps_per_s"));
    std::printf("erase stamps r24 (footprint only, 4 channels): %.0f /s\n",
                reporter.Counter("EraseStamp/r24", "stamps_per_s"));
    for (const char* size : {"1024x1024", "1080x1920"}) {
        const double count = reporter.Counter(std::string("CoverageCount/") + size, "GBps");
        const double plain = reporter.Counter(std::string("PlainSum/") + size, "GBps");
        // The check on plain avoids dividing by zero when PlainSum did not run. For example, 12
        // GB/s against 20 GB/s prints 60 %.
        std::printf("coverage count %s: %.1f GB/s, plain sum of the same bytes %.1f GB/s, ratio %.0f %% (target >= 50 %%)\n",
                    size, count, plain, plain > 0 ? 100.0 * count / plain : 0.0);
    }
    std::printf("plain sum from main memory (256 MiB): %.1f GB/s\n",
                reporter.Counter("PlainSum/256MiB", "GBps"));
    for (const char* name : {"FastDiagonalStroke/1024", "FastDiagonalStroke/1024+upload"}) {
        const auto* run = reporter.Find(name);
        // GetAdjustedRealTime answers in the unit the benchmark was registered with, so the "ms"
        // in the text holds only while both strokes keep kMillisecond.
        const double ms = run == nullptr ? 0.0 : run->GetAdjustedRealTime();  // runs in ms
        std::printf("%s: %.3f ms per stroke frame (%.0f stamps, %.1f counts; target < 2 ms)\n", name, ms,
                    reporter.Counter(name, "stamps_per_stroke"), reporter.Counter(name, "counts_per_stroke"));
    }
    benchmark::Shutdown();
    return 0;
}
