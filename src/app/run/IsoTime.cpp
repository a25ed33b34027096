/*
 * Turns ISO-style date and time text into system_clock instants, and instants back into local
 * text. Reading has two stages: a cursor-based parser fills a Fields value and checks the shape,
 * the ranges and the calendar date, then ParseUnbounded converts the fields, by plain arithmetic
 * when an offset was given and through mktime when not. Parse checks the allowed range last, on
 * the finished instant, because an offset can carry a time across either limit. Failure at any
 * stage comes back as nullopt.
 */
#include "app/run/IsoTime.h"

#include <cctype>
#include <ctime>

namespace app {
namespace {

// A cursor over the text that reads fixed-width digit groups and separators.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Reads exactly `count` digits, or fails with the cursor and `out` untouched, so ReadFraction
    // can use a failed read as its loop end. Further digits stay unread: "20245" read as four
    // gives 2024 and leaves the "5".
    bool Digits(int count, int& out) {
        if (pos_ + count > text_.size())
            return false;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            char c = text_[pos_ + i];
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
            value = value * 10 + (c - '0');
        }
        pos_ += count;
        out = value;
        return true;
    }
    bool Accept(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    long millis = 0;
    bool hasOffset = false;
    int offsetMinutes = 0;
};

// No separator is a success with `millis` left at 0; a separator must be followed by at least one
// digit.
bool ReadFraction(Reader& r, long& millis) {
    if (!r.Accept('.') && !r.Accept(','))
        return true;
    int digit = 0;
    if (!r.Digits(1, digit))
        return false;
    long scale = 100;
    millis = digit * scale;
    // Each digit is worth a tenth of the one before, so ".25" gives 200 + 50 = 250. From the
    // fourth digit on the scale is 0: the digits are consumed but add nothing, and ".1239" gives
    // 123.
    while (r.Digits(1, digit)) {
        scale /= 10;
        millis += digit * scale;
    }
    return true;
}

bool ReadOffset(Reader& r, Fields& f) {
    if (r.Accept('Z') || r.Accept('z')) {
        f.hasOffset = true;
        return true;
    }
    const char sign = r.Peek();
    if (sign != '+' && sign != '-')
        return true;
    r.Accept(sign);
    int hours = 0, minutes = 0;
    if (!r.Digits(2, hours))
        return false;
    // The colon is optional: "+05:30" and "+0530" both give 330 minutes, and "-05:30" gives -330.
    r.Accept(':');
    if (!r.Digits(2, minutes) || hours > 23 || minutes > 59)
        return false;
    f.hasOffset = true;
    f.offsetMinutes = (sign == '-' ? -1 : 1) * (hours * 60 + minutes);
    return true;
}

bool ReadTime(Reader& r, Fields& f) {
    if (!r.Accept('T') && !r.Accept('t') && !r.Accept(' '))
        return true;
    if (!r.Digits(2, f.hour) || !r.Accept(':') || !r.Digits(2, f.minute))
        return false;
    if (r.Accept(':')) {
        if (!r.Digits(2, f.second) || !ReadFraction(r, f.millis))
            return false;
    }
    return f.hour <= 23 && f.minute <= 59 && f.second <= 59 && ReadOffset(r, f);
}

std::optional<Fields> ReadFields(std::string_view text) {
    Reader r(text);
    Fields f;
    if (!r.Digits(4, f.year) || !r.Accept('-') || !r.Digits(2, f.month) || !r.Accept('-') ||
        !r.Digits(2, f.day) || !ReadTime(r, f) || !r.AtEnd())
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)},
                              day{static_cast<unsigned>(f.day)}};
    // Catches well-formed but impossible days such as 2023-02-29, which mktime would otherwise
    // quietly turn into 1 March.
    if (!date.ok())
        return std::nullopt;
    return f;
}

}  // namespace

IsoTime::TimePoint IsoTime::Earliest() {
    using namespace std::chrono;
    return time_point_cast<system_clock::duration>(sys_days{year{kFirstYear} / January / 1});
}

IsoTime::TimePoint IsoTime::Latest() {
    using namespace std::chrono;
    return time_point_cast<system_clock::duration>(sys_days{year{kLastYear} / December / 31} +
                                                   hours{23} + minutes{59} + seconds{59});
}

std::optional<IsoTime::TimePoint> IsoTime::Parse(std::string_view text) {
    const auto instant = ParseUnbounded(text);
    if (!instant || !InRange(*instant))
        return std::nullopt;
    return instant;
}

// Lets through one year beyond either limit, since the offset may bring such a time into range:
// 1969-12-31T23:00-02:00 is 1970-01-01T01:00Z.
std::optional<IsoTime::TimePoint> IsoTime::ParseUnbounded(std::string_view text) {
    using namespace std::chrono;
    const auto fields = ReadFields(text);
    if (!fields)
        return std::nullopt;
    const Fields& f = *fields;
    // A day off either end still fits the clock; anything further cannot be in range.
    if (f.year < kFirstYear - 1 || f.year > kLastYear + 1)
        return std::nullopt;
    const auto fraction = milliseconds{f.millis};
    if (f.hasOffset) {
        const sys_days date = year_month_day{year{f.year}, month{static_cast<unsigned>(f.month)},
                                             day{static_cast<unsigned>(f.day)}};
        // The offset is how far local time runs ahead of UTC, so it is subtracted: 09:30+02:00 is
        // 07:30 UTC.
        const auto utc =
            date + hours{f.hour} + minutes{f.minute} + seconds{f.second} - minutes{f.offsetMinutes};
        return time_point_cast<system_clock::duration>(utc + fraction);
    }
    // Local time: the C library knows the zone rules (daylight saving included).
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    // A negative value makes mktime work out for itself whether daylight saving applies on that
    // date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // -1 is also the valid instant one second before 1970, but that lies below Earliest, so Parse
    // loses nothing by treating it as failure.
    if (t == static_cast<std::time_t>(-1))
        return std::nullopt;
    return system_clock::from_time_t(t) + duration_cast<system_clock::duration>(fraction);
}

std::string IsoTime::FormatLocal(TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
    return buffer;
}

}  // namespace app
