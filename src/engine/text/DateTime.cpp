/*
 * Converts Unix time into ticks of 100 ns counted from the year 1, and turns such ticks into
 * calendar parts, local time and text. Shifting by UnixEpochTicks lets std::chrono and the C
 * library do the calendar work, and new values pass through the constructor that checks the range.
 * Format walks its pattern run by run and leaves what is not quoted or escaped to WriteRun.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Error.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

// The first tick past the year 9999: 3,652,059 days of 864,000,000,000 ticks each.
constexpr std::int64_t EndTicks = 3'155'378'976'000'000'000;
constexpr size_t FractionDigits = 7;
constexpr std::string_view Months[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view Weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// What a run of `count` letters stands for.
std::string WriteRun(const DateTime& time, char letter, size_t count) {
    const DateTime::Parts parts = time.GetParts();
    // The width stops at 2: the value 5 gives 5 for one letter and 05 for two or more.
    const auto number = [count](int value) { return fmt::format("{:0{}}", value, std::min<size_t>(count, 2)); };
    const auto name = [count](std::string_view word) { return std::string(count == 3 ? word.substr(0, 3) : word); };
    switch (letter) {
        case 'y': return count <= 2 ? number(parts.year % 100) : fmt::format("{:04}", parts.year);
        case 'M': return count <= 2 ? number(parts.month) : name(Months[parts.month - 1]);
        case 'd': return count <= 2 ? number(parts.day) : name(Weekdays[parts.weekday]);
        case 'H': return number(parts.hour);
        // Makes the hour run from 1 to 12: 0 gives 11 % 12 + 1 = 12, and 13 gives 24 % 12 + 1 = 1.
        case 'h': return number((parts.hour + 11) % 12 + 1);
        case 'm': return number(parts.minute);
        case 's': return number(parts.second);
        case 'f':
            // Cuts rather than rounds: 1,234,567 ticks give 123 for fff. Padding first keeps
            // leading zeros, and more than seven letters still give seven digits.
            return fmt::format("{:0{}}", time.GetTicks() % DateTime::TicksPerSecond, FractionDigits).substr(0, count);
        case 't': return std::string(parts.hour < 12 ? "AM" : "PM").substr(0, count);
        default: return std::string(count, letter);
    }
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : _ticks(ticks) {
    if (ticks < 0 || ticks >= EndTicks) throw Error("the date lies outside the years 1 to 9999");
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t Beyond = EndTicks / TicksPerMillisecond;  // Still out of range, but clear of overflow.
    // The largest sum is about 3.8e18, below the 64-bit limit of about 9.2e18, so the constructor
    // sees a true value and throws.
    return DateTime(UnixEpochTicks + std::clamp(milliseconds, -Beyond, Beyond) * TicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
    return DateTime(UnixEpochTicks + std::chrono::floor<Ticks>(Time::GetWallClock().time_since_epoch()).count());
}

DateTime::Parts DateTime::GetParts() const {
    using namespace std::chrono;
    const sys_time<Ticks> moment{Ticks(_ticks - UnixEpochTicks)};
    // Rounds towards the past, so the time of day is not negative before 1970: one second before
    // the epoch falls on the previous day at 23:59:59.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<milliseconds>(moment - midnight));
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millisecond = static_cast<int>(time.subseconds().count()),
            .weekday = static_cast<int>(weekday(midnight).c_encoding())};
}

DateTime DateTime::ToLocal() const {
    const std::time_t seconds = (_ticks - UnixEpochTicks) / TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // An offset of two hours east adds 7200 * 10,000,000 ticks. The clamp keeps moments near
    // either end of the range from throwing.
    return DateTime(std::clamp(_ticks + local.tm_gmtoff * TicksPerSecond, std::int64_t{0}, EndTicks - 1));
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern[0];
        size_t length = std::min(pattern.find_first_not_of(first), pattern.size());
        if (first == '\'' || first == '"') {
            // Without a closing quote, the rest of the pattern is literal.
            const size_t close = std::min(pattern.find(first, 1), pattern.size());
            text += pattern.substr(1, close - 1);
            length = close + 1;
        } else if (first == '\\') {
            text += pattern.substr(1, 1);
            length = 2;
        } else {
            text += WriteRun(*this, first, length);
        }
        // The length can pass the end, as after a lone final backslash, so it is capped.
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

}  // namespace Engine
