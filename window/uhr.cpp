#include "uhr.h"

#if defined(__linux__)
#include <ctime>
#elif defined(__APPLE__)
#include <mach/mach_time.h>
#elif defined(_WIN32)
#include <windows.h>
#else
#include <chrono>
#endif

std::int64_t monotoneMillisekunden() {
#if defined(__linux__)
    // CLOCK_MONOTONIC stands still during a suspend; CLOCK_BOOTTIME goes on.
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
#elif defined(__APPLE__)
    // mach_absolute_time stops while asleep; the continuous time does not.
    static const mach_timebase_info_data_t basis = [] {
        mach_timebase_info_data_t b{};
        mach_timebase_info(&b);
        return b;
    }();
    const auto nanosekunden =
        static_cast<unsigned __int128>(mach_continuous_time()) * basis.numer / basis.denom;
    return static_cast<std::int64_t>(nanosekunden / 1000000u);
#elif defined(_WIN32)
    // The interrupt time counts sleep and hibernation, in units of 100 ns. It came with
    // Windows 10, and Wine leaves it out, so it is looked up at run time rather than imported;
    // without it GetTickCount64, which counts sleep too, at the timer's resolution.
    using Abfrage = void(WINAPI*)(PULONGLONG);
    static const Abfrage abfrage = [] {
        const HMODULE kern = GetModuleHandleW(L"kernelbase.dll");
        return kern ? reinterpret_cast<Abfrage>(
                          reinterpret_cast<void*>(GetProcAddress(kern, "QueryInterruptTime")))
                    : nullptr;
    }();
    if (abfrage) {
        ULONGLONG einheiten = 0;
        abfrage(&einheiten);
        return static_cast<std::int64_t>(einheiten / 10000u);
    }
    return static_cast<std::int64_t>(GetTickCount64());
#else
    // Elsewhere the steady clock, which may or may not count a suspend.
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
#endif
}
