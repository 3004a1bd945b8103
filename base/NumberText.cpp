#include "NumberText.h"

#include "Exceptions.h"
#include "FormatSettings.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void ThrowNotANumber(const std::string &text) {
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

// A text that matched the grammar, rewritten for std::from_chars ('.' as separator, no '+').
struct TNumberParts {
    bool negative = false;
    std::string mantissa; // digits and at most one '.'
    bool hasDigits = false;
    std::string exponent; // optional sign and digits, empty when absent
};

bool SplitNumber(const std::string &text, TNumberParts &parts) {
    const char separator = FormatSettings.DecimalSeparator;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    bool hasSeparator = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            parts.mantissa += text[i];
            parts.hasDigits = true;
        } else if (text[i] == separator && !hasSeparator) {
            parts.mantissa += '.';
            hasSeparator = true;
        } else {
            break;
        }
    }
    if (!parts.hasDigits && !hasSeparator)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            parts.exponent += text[i++];
        const std::size_t firstDigit = i;
        while (i < n && IsDigit(text[i]))
            parts.exponent += text[i++];
        if (i == firstDigit)
            return false;
    }
    while (i < n && text[i] == ' ')
        ++i;
    return i == n;
}

// Decimal order of magnitude of mantissa × 10^exponent, saturated; used only to tell an
// overflow from an underflow when std::from_chars reports a value out of range.
long long DecimalMagnitude(const TNumberParts &parts) {
    long long magnitude = 0;
    bool beforePoint = true, leading = true;
    for (char c : parts.mantissa) {
        if (c == '.') {
            beforePoint = false;
        } else if (leading && c == '0') {
            if (!beforePoint)
                --magnitude;
        } else {
            leading = false;
            if (beforePoint)
                ++magnitude;
        }
    }
    long long exponent = 0;
    const bool negativeExponent = !parts.exponent.empty() && parts.exponent[0] == '-';
    for (char c : parts.exponent) {
        if (IsDigit(c) && exponent < LLONG_MAX / 20)
            exponent = exponent * 10 + (c - '0');
    }
    return negativeExponent ? magnitude - exponent : magnitude + exponent;
}

// The exponent of std::to_chars ("+15", "-05") as the program writes it ("E15", "E-5"). It is
// never 0: that exponent is written in fixed notation.
std::string ExponentText(const std::string &signAndDigits) {
    const std::size_t firstDigit = signAndDigits.find_first_not_of('0', 1);
    return (signAndDigits[0] == '-' ? "E-" : "E") + signAndDigits.substr(firstDigit);
}

} // namespace

double StrToFloat(const std::string &text) {
    TNumberParts parts;
    if (!SplitNumber(text, parts))
        ThrowNotANumber(text);
    const double sign = parts.negative ? -1.0 : 1.0;
    if (!parts.hasDigits)
        return sign * 0.0; // a lone decimal separator
    std::string number = parts.mantissa;
    if (!parts.exponent.empty())
        number += "e" + parts.exponent;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (DecimalMagnitude(parts) > 0)
            ThrowNotANumber(text); // too large for a double
        return sign * 0.0;         // too small: rounds to zero
    }
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        ThrowNotANumber(text);
    return sign * value;
}

namespace {

// printf-style text (from std::to_chars) in the program's style: its decimal separator and
// its exponent ("1,5E-5"); the words for the values that are not numbers.
std::string ProgramStyle(const char *first, const char *last) {
    std::string text(first, last);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text[point] = FormatSettings.DecimalSeparator;
    if (const std::size_t e = text.find('e'); e != std::string::npos)
        text.replace(e, std::string::npos, ExponentText(text.substr(e + 1)));
    return text;
}

// The text of a value that is not an ordinary number or is zero, or none.
std::optional<std::string> SpecialText(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0.0)
        return "0"; // negative zero too
    return std::nullopt;
}

} // namespace

std::string FloatToStr(double value) {
    if (const auto special = SpecialText(value))
        return *special;
    // printf's %.15g: fixed for decimal exponents in [-4, 15), trailing zeros removed.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return ProgramStyle(buffer, result.ptr);
}

std::string FloatToStrExact(double value) {
    if (const auto special = SpecialText(value))
        return *special;
    const double magnitude = std::fabs(value);
    const auto format = magnitude >= 1e-4 && magnitude < 1e15 ? std::chars_format::fixed
                                                              : std::chars_format::scientific;
    char buffer[64]; // fixed below 1e15 and down to 1e-4: at most 17 digits, sign and point
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return ProgramStyle(buffer, result.ptr);
}
