// Plays the title sequence's three fanfares and the page click on the
// system speaker, timed with precise sleeps as the programs time them, and
// writes down the moment of every call so a recording can be checked
// against it.
//
//   kesp_sound_driver [--silent] [--short] [--calls FILE] [--lead MS] [--block MS]
//
// --silent plays on a silent speaker instead, for timing a run without
// sound; --short plays only the first fanfare and the last click; --lead
// and --block give the sound speaker another lead and block (to measure
// what it needs). Prints how long the speaker's own calls took.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "console/speaker.hpp"
#ifdef KESP_HAS_SOUND
#include "console/pulse_speaker.hpp"
#endif

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Call {
    Clock::time_point at;
    int hz;  // 0: no_tone
};

struct Step {
    int hz;  // 0: no_tone
    int then_ms;
};

std::vector<Step> fanfare(std::initializer_list<int> notes, int rest_ms) {
    std::vector<Step> steps;
    for (int hz : notes) steps.push_back({hz, 200});
    steps.push_back({0, rest_ms});
    return steps;
}

std::vector<Step> program(bool short_run) {
    std::vector<Step> all;
    const auto add = [&](std::vector<Step> steps) { all.insert(all.end(), steps.begin(), steps.end()); };
    // The rests between the sounds are chosen to cover the ways a sound
    // starts: on a stream still being fed (300 ms), on a stream fed again
    // after it went quiet (800 ms), and on a new connection (3.5 s).
    add(fanfare({523, 880, 699}, 300));
    if (!short_run) {
        add(fanfare({523, 880, 699, 699}, 800));
        add(fanfare({784, 699, 784, 880}, 3500));
        add({{1450, 10}, {0, 300}});
    }
    // A last click right before the end: finish() must let it sound.
    add({{1450, 10}, {0, 0}});
    return all;
}

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
    bool silent = false;
    bool short_run = false;
    const char* calls_path = nullptr;
    int lead_ms = -1;
    int block_ms = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--silent") == 0)
            silent = true;
        else if (std::strcmp(argv[i], "--short") == 0)
            short_run = true;
        else if (std::strcmp(argv[i], "--calls") == 0 && i + 1 < argc)
            calls_path = argv[++i];
        else if (std::strcmp(argv[i], "--lead") == 0 && i + 1 < argc)
            lead_ms = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--block") == 0 && i + 1 < argc)
            block_ms = std::atoi(argv[++i]);
        else {
            std::printf("usage: %s [--silent] [--short] [--calls FILE] [--lead MS] [--block MS]\n", argv[0]);
            return 2;
        }
    }

    const auto start = Clock::now();
    std::unique_ptr<kesp::Speaker> speaker;
    if (silent)
        speaker = std::make_unique<kesp::SilentSpeaker>();
    else if (lead_ms >= 0 || block_ms >= 0) {
#ifdef KESP_HAS_SOUND
        kesp::SpeakerTiming timing;
        if (lead_ms >= 0) timing.lead = std::chrono::milliseconds(lead_ms);
        if (block_ms > 0) timing.block = std::chrono::milliseconds(block_ms);
        speaker = kesp::make_pulse_speaker(timing);
#else
        std::printf("built without sound: no --lead or --block\n");
        return 2;
#endif
    } else
        speaker = kesp::make_system_speaker();
    const double make_ms = ms_between(start, Clock::now());

    std::vector<Call> calls;
    double slowest_call_ms = 0;
    auto next = Clock::now();
    for (const auto& step : program(short_run)) {
        const auto before = Clock::now();
        if (step.hz != 0)
            speaker->tone(step.hz);
        else
            speaker->no_tone();
        const auto after = Clock::now();
        slowest_call_ms = std::max(slowest_call_ms, ms_between(before, after));
        calls.push_back({before, step.hz});
        next += milliseconds(step.then_ms);
        std::this_thread::sleep_until(next);
    }
    const auto finish_start = Clock::now();
    speaker->finish();
    const auto end = Clock::now();

    if (calls_path) {
        std::FILE* out = std::fopen(calls_path, "w");
        if (!out) {
            std::printf("cannot write %s\n", calls_path);
            return 1;
        }
        for (const auto& call : calls) std::fprintf(out, "%.6f %d\n", ms_between(start, call.at), call.hz);
        std::fclose(out);
    }
    std::printf("make_system_speaker %.3f ms, slowest tone/no_tone %.3f ms, finish %.3f ms, whole run %.3f ms\n",
                make_ms, slowest_call_ms, ms_between(finish_start, end), ms_between(start, end));
    return 0;
}
