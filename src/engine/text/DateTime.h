#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A date and a time of day, in no particular zone, from the year 1 to 9999. It counts ticks of 100 ns from the start
/// of that range, and is that start by default.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    struct Parts {
        int year, month, day, hour, minute, second, millisecond;
        int weekday;  // 0 is Sunday.
    };

    DateTime() = default;

    /// Throws outside the range, as the next one does.
    explicit DateTime(std::int64_t ticks);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// By the engine's wall clock.
    static DateTime UtcNow();

    std::int64_t GetTicks() const { return _ticks; }
    Parts GetParts() const;

    /// This moment, taken as UTC, in the device's zone.
    DateTime ToLocal() const;

    /// Runs of y, M, d, H, h, m, s, f and t stand for year, month, day, hour of 24, hour of 12, minute, second,
    /// fraction of a second and AM or PM; three or four M or d give an English name. Anything else, what is in quotes
    /// and the character after a backslash stand for themselves.
    std::string Format(std::string_view pattern) const;
    std::string ToString() const { return Format("yyyy-MM-dd HH:mm:ss"); }

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace Engine
