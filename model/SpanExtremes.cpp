#include "SpanExtremes.h"

#include "MixedLightIntensity.h"
#include "OrderPositions.h"
#include "PatternFacts.h"

#include <algorithm>
#include <cmath>

namespace {

// A principal maximum is evaluated this far off its exact sine, relatively: at the exact
// position the array factor's quotient of two sines near zero is all roundings, a phase
// 1e-10 off keeps it to about 1e-5 and lowers the peak by far less.
constexpr double PeakOffset = 1e-10;

double SineOf(double x, double D) {
    return x / std::sqrt(D * D + x * x);
}

// The narrowest lobe, in sin(theta): of the array factor at the shortest line, or of one
// aperture.
double LobeSine(const TSetup &setup, double shortestLambda) {
    return shortestLambda / WidestStructure(setup);
}

struct TSample {
    double sine;
    bool end; // one of the span's ends
};

void AddEvenSamples(std::vector<TSample> &samples, double from, double to, double step) {
    const int count = std::max(2, static_cast<int>(std::ceil((to - from) / step)));
    for (int i = 1; i < count; ++i)
        samples.push_back({from + (to - from) * i / count, false});
}

// A zero of the single line's array factor (or, for one aperture, of its sinc) near the
// middle of the span.
std::optional<double> ZeroNear(const TSetup &setup, double lambda, double sine) {
    if (setup.M > 1.0) {
        const double per = lambda / (setup.M * setup.d);
        double j = std::round(sine / per);
        if (std::fmod(j, setup.M) == 0.0)
            j += 1.0;
        return j * per;
    }
    const double per = lambda / setup.p;
    const double j = std::round(sine / per);
    if (j == 0.0)
        return std::nullopt;
    return j * per;
}

double Lambda(const TSpectralLine &line) {
    return line.wavelengthNm * 1e-9;
}

// The orders m of a line with m * lambda / d in [from, to], nearest the axis first, at most
// MaxPrincipalMaxima.
void AddOrderSines(std::vector<double> &sines, const TSetup &setup, double lambda, double from,
                   double to) {
    const double per = lambda / setup.d;
    double first = std::ceil(from / per), last = std::floor(to / per);
    if (!(first <= last))
        return;
    if (last - first >= static_cast<double>(MaxPrincipalMaxima)) {
        // keep the orders nearest the axis
        const double centre = std::clamp(0.0, first, last);
        first = std::max(first, centre - MaxPrincipalMaxima / 2);
        last = std::min(last, first + MaxPrincipalMaxima - 1);
    }
    for (double m = first; m <= last; m += 1.0) {
        const double sine = m * per * (1.0 + PeakOffset);
        if (std::abs(sine) < 1.0)
            sines.push_back(sine);
    }
}

// The principal maxima strictly inside a span, at most MaxPrincipalMaxima of them, those
// nearest the axis (where the envelope is highest); none for one aperture, which has no array
// factor.
std::vector<double> SpanOrderSines(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                                   double from, double to) {
    std::vector<double> orders;
    if (setup.M <= 1.0)
        return orders;
    for (const TSpectralLine &line : lines)
        AddOrderSines(orders, setup, Lambda(line), from, to);
    std::erase_if(orders, [&](double sine) { return !(from < sine && sine < to); });
    const auto cap = static_cast<std::size_t>(MaxPrincipalMaxima);
    if (orders.size() > cap) {
        std::nth_element(orders.begin(), orders.begin() + cap, orders.end(),
                         [](double a, double b) { return std::abs(a) < std::abs(b); });
        orders.resize(cap);
    }
    return orders;
}

std::vector<double> RawAt(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                          const std::vector<TSample> &samples) {
    std::vector<double> sines(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        sines[i] = samples[i].sine;
    return MixedLightRawIntensitiesAtSines(setup, lines, sines);
}

// The samples of one span, ascending, its two ends first and last.
void AddSpanSamples(std::vector<TSample> &samples, const TSetup &setup,
                    const std::vector<TSpectralLine> &lines, const TScreenSpan &span) {
    const double from = SineOf(span.first, setup.D), to = SineOf(span.last, setup.D);
    const double shortest = Lambda(lines.front()), lobe = LobeSine(setup, shortest);
    const double step = lobe / SamplesPerLobe, edge = EdgeLobes * lobe;
    const std::size_t begin = samples.size();
    samples.push_back({from, true});
    if (to - from <= 2.0 * edge) {
        AddEvenSamples(samples, from, to, step);
    } else {
        AddEvenSamples(samples, from, from + edge, step);
        samples.push_back({from + edge, false});
        samples.push_back({to - edge, false});
        AddEvenSamples(samples, to - edge, to, step);
        if (lines.size() == 1)
            if (const std::optional<double> zero = ZeroNear(setup, shortest, (from + to) / 2.0))
                if (from + edge < *zero && *zero < to - edge)
                    samples.push_back({*zero, false});
    }
    for (const double sine : SpanOrderSines(setup, lines, from, to))
        samples.push_back({sine, false});
    samples.push_back({to, true});
    const auto bySine = [](const TSample &a, const TSample &b) { return a.sine < b.sine; };
    const auto first = samples.begin() + static_cast<std::ptrdiff_t>(begin);
    if (!std::is_sorted(first, samples.end(), bySine)) // a zero or a maximum came last
        std::sort(first, samples.end(), bySine);
}

TSpanExtremes InteriorExtremes(const std::vector<TSample> &samples, const std::vector<double> &raw,
                               std::size_t begin, std::size_t end, double D) {
    std::size_t lowest = begin, highest = begin;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (raw[i] < raw[lowest])
            lowest = i;
        if (raw[i] > raw[highest])
            highest = i;
    }
    const auto point = [&](std::size_t i) -> std::optional<TSpanPoint> {
        if (samples[i].end)
            return std::nullopt;
        return TSpanPoint{ScreenPositionOfSine(samples[i].sine, D), raw[i]};
    };
    return {point(lowest), point(highest)};
}

} // namespace

std::vector<TSpanExtremes> InteriorSpanExtremes(const TSetup &setup,
                                                const std::vector<TSpectralLine> &lines,
                                                const std::vector<TScreenSpan> &spans) {
    std::vector<TSpanExtremes> extremes(spans.size());
    if (lines.empty())
        return extremes;
    std::vector<TSample> samples;
    samples.reserve(spans.size() * (2 * EdgeLobes * SamplesPerLobe + 8));
    std::vector<std::size_t> starts;
    starts.reserve(spans.size() + 1);
    for (const TScreenSpan &span : spans) {
        starts.push_back(samples.size());
        AddSpanSamples(samples, setup, lines, span);
    }
    starts.push_back(samples.size());
    const std::vector<double> raw = RawAt(setup, lines, samples);
    for (std::size_t s = 0; s < spans.size(); ++s)
        extremes[s] = InteriorExtremes(samples, raw, starts[s], starts[s + 1], setup.D);
    return extremes;
}

std::vector<TSpanPoint> PrincipalMaxima(const TSetup &setup, const std::vector<TSpectralLine> &lines,
                                        double xmin, double xmax) {
    std::vector<double> sines;
    const double from = SineOf(xmin, setup.D), to = SineOf(xmax, setup.D);
    for (const TSpectralLine &line : lines)
        AddOrderSines(sines, setup, Lambda(line), from, to);
    std::vector<TSample> samples;
    for (const double sine : sines)
        if (from <= sine && sine <= to)
            samples.push_back({sine, false});
    const std::vector<double> raw = RawAt(setup, lines, samples);
    std::vector<TSpanPoint> maxima;
    for (std::size_t i = 0; i < samples.size(); ++i)
        maxima.push_back({ScreenPositionOfSine(samples[i].sine, setup.D), raw[i]});
    return maxima;
}
