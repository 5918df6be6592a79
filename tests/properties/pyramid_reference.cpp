// SPDX-License-Identifier: MIT
// The shape parameter is u = ln(2h/a), the logarithm of tan α: with a = 1 every quantity is a
// function of u, and a length, area or volume given with another one fixes u through the
// ratio of their scale-free forms (x^(1/degree)), an angle fixes it alone. The function is
// scanned in double over u in [-40, 40]; each sign change and each turning point is then
// worked out in MPFR, so that a pair of roots close to a maximum is not missed.
#include "properties/pyramid_reference.h"

#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace properties {
namespace {

using calculation::IndexOf;
using calculation::Quantity;
using calculation::QuantityKind;
using Q = Quantity;
constexpr std::size_t kCount = calculation::kQuantityCount;

constexpr std::size_t Index(Q q) {
    return static_cast<std::size_t>(IndexOf(q));
}

constexpr mpfr_prec_t kBits = 256;

// An MPFR number of 256 bits with the few operations the geometry needs.
class Real {
public:
    Real() { mpfr_init2(v_, kBits); mpfr_set_zero(v_, 1); }
    Real(double d) { mpfr_init2(v_, kBits); mpfr_set_d(v_, d, MPFR_RNDN); } // NOLINT: implicit on purpose
    Real(const Real& other) { mpfr_init2(v_, kBits); mpfr_set(v_, other.v_, MPFR_RNDN); }
    Real& operator=(const Real& other) {
        mpfr_set(v_, other.v_, MPFR_RNDN);
        return *this;
    }
    ~Real() { mpfr_clear(v_); }
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

template <typename Op> Real Apply(const Real& x, const Real& y, Op op) {
    Real r;
    op(r.get(), x.get(), y.get(), MPFR_RNDN);
    return r;
}
template <typename Op> Real Apply(const Real& x, Op op) {
    Real r;
    op(r.get(), x.get(), MPFR_RNDN);
    return r;
}
Real operator+(const Real& x, const Real& y) { return Apply(x, y, mpfr_add); }
Real operator-(const Real& x, const Real& y) { return Apply(x, y, mpfr_sub); }
Real operator*(const Real& x, const Real& y) { return Apply(x, y, mpfr_mul); }
Real operator/(const Real& x, const Real& y) { return Apply(x, y, mpfr_div); }
bool operator<(const Real& x, const Real& y) { return mpfr_less_p(x.get(), y.get()) != 0; }
Real Sqrt(const Real& x) { return Apply(x, mpfr_sqrt); }
Real Cbrt(const Real& x) { return Apply(x, mpfr_cbrt); }
Real Log(const Real& x) { return Apply(x, mpfr_log); }
Real Exp(const Real& x) { return Apply(x, mpfr_exp); }
Real Atan(const Real& x) { return Apply(x, mpfr_atan); }
Real Abs(const Real& x) { return Apply(x, mpfr_abs); }
double ToDouble(const Real& x) { return mpfr_get_d(x.get(), MPFR_RNDN); }
Real Pi() {
    Real r;
    mpfr_const_pi(r.get(), MPFR_RNDN);
    return r;
}
int Sign(const Real& x) { return mpfr_sgn(x.get()); }

double Sqrt(double x) { return std::sqrt(x); }
double Log(double x) { return std::log(x); }
double Exp(double x) { return std::exp(x); }
double Atan(double x) { return std::atan(x); }
int Sign(double x) { return (x > 0) - (x < 0); }

template <typename T> T DegreesPerRadian();
template <> double DegreesPerRadian<double>() { return 180 / 3.14159265358979323846; }
template <> Real DegreesPerRadian<Real>() {
    static thread_local const Real value = Real(180) / Pi();
    return value;
}

int DegreeOf(Q q) {
    switch (calculation::KindOf(q)) {
    case QuantityKind::Length:
        return 1;
    case QuantityKind::Area:
        return 2;
    case QuantityKind::Volume:
        return 3;
    default:
        return 0;
    }
}

// Every quantity of the pyramid with base edge a and height h, from the right triangles.
template <typename T> std::array<T, kCount> Geometry(const T& a, const T& h) {
    std::array<T, kCount> v;
    const T halfA = a / T(2);
    const T ha = Sqrt(h * h + halfA * halfA);
    v[Index(Q::a)] = a;
    v[Index(Q::h)] = h;
    v[Index(Q::ha)] = ha;
    v[Index(Q::s)] = Sqrt(h * h + a * a / T(2));
    v[Index(Q::d)] = Sqrt(a * a * T(2));
    v[Index(Q::G)] = a * a;
    v[Index(Q::S)] = a * ha / T(2);
    v[Index(Q::M)] = T(2) * a * ha;
    v[Index(Q::O)] = a * a + T(2) * a * ha;
    v[Index(Q::V)] = a * a * h / T(3);
    v[Index(Q::alpha)] = Atan(h / halfA) * DegreesPerRadian<T>();
    v[Index(Q::beta)] = Atan(h * T(2) / Sqrt(a * a * T(2))) * DegreesPerRadian<T>();
    v[Index(Q::gamma)] = T(2) * Atan(halfA / ha) * DegreesPerRadian<T>();
    return v;
}

// One quantity of that pyramid, for the root search, which needs two of them.
template <typename T> T ValueOf(Q q, const T& a, const T& h) {
    const T halfA = a / T(2);
    switch (q) {
    case Q::a:
        return a;
    case Q::h:
        return h;
    case Q::ha:
        return Sqrt(h * h + halfA * halfA);
    case Q::s:
        return Sqrt(h * h + a * a / T(2));
    case Q::d:
        return Sqrt(a * a * T(2));
    case Q::G:
        return a * a;
    case Q::S:
        return a * Sqrt(h * h + halfA * halfA) / T(2);
    case Q::M:
        return T(2) * a * Sqrt(h * h + halfA * halfA);
    case Q::O:
        return a * a + T(2) * a * Sqrt(h * h + halfA * halfA);
    case Q::V:
        return a * a * h / T(3);
    case Q::alpha:
        return Atan(h / halfA) * DegreesPerRadian<T>();
    case Q::beta:
        return Atan(h * T(2) / Sqrt(a * a * T(2))) * DegreesPerRadian<T>();
    default:
        return T(2) * Atan(halfA / Sqrt(h * h + halfA * halfA)) * DegreesPerRadian<T>();
    }
}

// The logarithm of a quantity's scale-free form: ln(x) / degree, or ln(x) for an angle.
template <typename T> T ScaleFree(Q q, const T& x) {
    const int degree = DegreeOf(q);
    return degree <= 1 ? Log(x) : Log(x) / T(degree);
}

// g(u) = 0 where the pyramid of shape u has the given ratio; `q` is the angle if one is.
struct Equation {
    Q p;
    Q q;
    double target; // ScaleFree(q, Q) - ScaleFree(p, P) in double, for the scan
    Real exactTarget;

    template <typename T> T operator()(const T& u, const T& target) const {
        const T h = Exp(u) / T(2);
        const T right = ScaleFree(q, ValueOf(q, T(1), h));
        if (DegreeOf(q) == 0)
            return right - target;
        return right - ScaleFree(p, ValueOf(p, T(1), h)) - target;
    }
    double Scan(double u) const { return (*this)(u, target); }
    Real Exact(const Real& u) const { return (*this)(u, exactTarget); }
};

// Far enough for a root a unit in the last place from a bound that the shape approaches as
// e^-|u| (u near 37), near enough that a quantity approaching its bound as e^-4|u| still stands
// out of 256 bits' rounding (e^-160 against 1e-76).
constexpr double kScanEnd = 40;
constexpr double kScanStep = 0.25;

// Modified regula falsi (Illinois) on a bracket with a sign change, to about 2^-240.
Real RootIn(const Equation& g, Real lo, Real hi) {
    Real flo = g.Exact(lo);
    Real fhi = g.Exact(hi);
    const Real width = Real(std::ldexp(1.0, -240));
    for (int i = 0; i < 400; ++i) {
        Real c = (i % 5 == 4) ? (lo + hi) / Real(2) : hi - fhi * (hi - lo) / (fhi - flo);
        const Real fc = g.Exact(c);
        if (Sign(fc) == 0)
            return c;
        if (Sign(fc) != Sign(fhi)) {
            lo = hi;
            flo = fhi;
        } else {
            flo = flo / Real(2);
        }
        hi = c;
        fhi = fc;
        if (Abs(hi - lo) < width)
            break;
    }
    return hi;
}

// The turning point of g between lo and hi (golden section); g's value there.
Real TurningValue(const Equation& g, Real lo, Real hi, bool maximum, Real& at) {
    const Real ratio = Real(0.6180339887498949);
    Real x1 = hi - ratio * (hi - lo);
    Real x2 = lo + ratio * (hi - lo);
    Real f1 = g.Exact(x1);
    Real f2 = g.Exact(x2);
    for (int i = 0; i < 70; ++i) {
        if (maximum ? f2 < f1 : f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = g.Exact(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = g.Exact(x2);
        }
    }
    at = (lo + hi) / Real(2);
    return g.Exact(at);
}

// The root's shape parameters, and the smallest relative distance of the given ratio from a
// turning value, where the number of roots changes.
struct Roots {
    std::vector<Real> u;
    double margin = INFINITY; // from a turning value
};

Roots FindRoots(const Equation& g) {
    Roots roots;
    std::vector<double> us;
    std::vector<double> gs;
    for (double u = -kScanEnd; u <= kScanEnd; u += kScanStep) {
        us.push_back(u);
        gs.push_back(g.Scan(u));
    }
    // Where g is within 1e-9 of 0 the double's sign is not to be trusted (a given value a few
    // units in the last place from a bound puts the root where g only jitters): MPFR's there.
    std::map<std::size_t, int> exactSign;
    const auto signAt = [&](std::size_t k) {
        const auto it = exactSign.find(k);
        return it != exactSign.end() ? it->second : (exactSign[k] = Sign(g.Exact(Real(us[k]))));
    };
    std::vector<int> signs(us.size());
    for (std::size_t k = 0; k < us.size(); ++k)
        signs[k] = std::fabs(gs[k]) < 1e-9 ? signAt(k) : Sign(gs[k]);
    // Sign changes the scan sees, each confirmed (or moved by one step) in MPFR.
    std::set<std::size_t> candidates;
    std::vector<std::pair<Real, Real>> turns;
    for (std::size_t k = 0; k + 1 < us.size(); ++k) {
        if (signs[k] != signs[k + 1])
            candidates.insert(k);
        if (k == 0)
            continue;
        // Where the shape's quantities reach their limits the double values only jitter in the
        // last place: a turning point is one that stands out of that.
        constexpr double kRise = 1e-9;
        const bool maximum = gs[k] > gs[k - 1] + kRise && gs[k] > gs[k + 1] + kRise;
        const bool minimum = gs[k] < gs[k - 1] - kRise && gs[k] < gs[k + 1] - kRise;
        if (!maximum && !minimum)
            continue;
        Real at;
        const Real turning = TurningValue(g, Real(us[k - 1]), Real(us[k + 1]), maximum, at);
        roots.margin = std::min(roots.margin, std::fabs(ToDouble(turning)));
        // Two roots the scan stepped over.
        if (Sign(turning) != 0 && Sign(turning) != Sign(gs[k]) && Sign(gs[k - 1]) == Sign(gs[k]) &&
            Sign(gs[k + 1]) == Sign(gs[k])) {
            turns.emplace_back(Real(us[k - 1]), at);
            turns.emplace_back(at, Real(us[k + 1]));
        }
    }
    std::set<std::size_t> brackets;
    for (std::size_t k : candidates) {
        for (std::size_t j = k == 0 ? 0 : k - 1; j <= k + 1 && j + 1 < us.size(); ++j) {
            // A root on a grid point belongs to the step it ends.
            if ((signAt(j) * signAt(j + 1) < 0) || (signAt(j + 1) == 0 && signAt(j) != 0) ||
                (j == 0 && signAt(0) == 0))
                brackets.insert(j);
        }
    }
    for (std::size_t j : brackets)
        roots.u.push_back(RootIn(g, Real(us[j]), Real(us[j + 1])));
    for (const auto& [lo, hi] : turns)
        roots.u.push_back(RootIn(g, lo, hi));
    return roots;
}

// Round half up of x at 10^power; a value within 2^-200 of a half counts as the half
// (an exact half computed through the root is not lost to its last bits).
std::string Digits(const Real& x, long power, long& count, bool& exactHalf) {
    Real scale;
    mpfr_ui_pow_ui(scale.get(), 10, static_cast<unsigned long>(power < 0 ? -power : power), MPFR_RNDN);
    Real y = power < 0 ? x * scale : x / scale;
    Real floor;
    mpfr_floor(floor.get(), y.get());
    const Real fraction = y - floor - Real(0.5);
    const bool half = Abs(fraction) < y * Real(std::ldexp(1.0, -200));
    mpz_t z;
    mpz_init(z);
    mpfr_get_z(z, floor.get(), MPFR_RNDN);
    bool up = half || !(fraction < Real(0));
    // The number format's exact halves at two decimals, the odd multiples of 1/8: .125 and
    // .875 go up, .375 and .625 down.
    if (half && power == -2 && mpz_fdiv_ui(z, 25) == 12) {
        const unsigned long eighths = (2 * mpz_fdiv_ui(z, 100) + 1) / 25; // 1, 3, 5 or 7
        up = eighths == 1 || eighths == 7;
    }
    // Whether that half, (2n + 1) · 10^power / 2, is a binary fraction.
    exactHalf = false;
    if (half) {
        mpz_t odd, five;
        mpz_inits(odd, five, nullptr);
        mpz_mul_ui(odd, z, 2);
        mpz_add_ui(odd, odd, 1);
        mpz_ui_pow_ui(five, 5, static_cast<unsigned long>(power < 0 ? -power : 0));
        exactHalf = mpz_divisible_p(odd, five) != 0;
        mpz_clears(odd, five, nullptr);
    }
    if (up)
        mpz_add_ui(z, z, 1);
    char* text = mpz_get_str(nullptr, 10, z);
    std::string digits(text);
    void (*release)(void*, std::size_t);
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(text, digits.size() + 1);
    mpz_clear(z);
    count = static_cast<long>(digits.size());
    return digits;
}

std::string Grouped(const std::string& integer, const std::string& thousands) {
    if (thousands.size() == 1 && thousands[0] == '\0')
        return integer;
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0)
            out += thousands;
        out += integer[i];
    }
    return out;
}

std::string TextOf(const Real& x, const calculation::TFormatSettings& settings, bool& exactHalf) {
    exactHalf = false;
    if (Sign(x) <= 0)
        return "0" + settings.DecimalSeparator + "00";
    // The power of ten of the first digit.
    Real logarithm;
    mpfr_log10(logarithm.get(), x.get(), MPFR_RNDN);
    long first = static_cast<long>(std::floor(ToDouble(logarithm)));
    Real ten;
    mpfr_ui_pow_ui(ten.get(), 10, static_cast<unsigned long>(std::labs(first)), MPFR_RNDN);
    const Real power = first < 0 ? Real(1) / ten : ten;
    if (x < power)
        --first;
    else if (!(x < power * Real(10)))
        ++first;
    const long last = std::max(-2L, first - 9);
    long count = 0;
    std::string digits = Digits(x, last, count, exactHalf);
    const long top = count - 1 + last; // power of the first digit after rounding
    if (top >= 36) {
        std::string exponent = std::to_string(top);
        return digits.substr(0, 1) + settings.DecimalSeparator + digits.substr(1, 9) + "E+" + exponent;
    }
    // digits · 10^last as integer digits and two decimals.
    digits += std::string(static_cast<std::size_t>(last + 2), '0');
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    const std::string integer = digits.substr(0, digits.size() - 2);
    return Grouped(integer, settings.ThousandSeparator) + settings.DecimalSeparator +
           digits.substr(digits.size() - 2);
}

ReferenceText TextsOf(Q q, const Real& x, double tolerance, const calculation::TFormatSettings& settings) {
    const std::string degree = calculation::KindOf(q) == QuantityKind::Angle ? "°" : "";
    bool exactHalf = false;
    ReferenceText texts{TextOf(x, settings, exactHalf) + degree, {}, false};
    texts.exactHalf = exactHalf;
    for (double side : {-tolerance, tolerance}) {
        bool ignored = false;
        const std::string other = TextOf(x * Real(1 + side), settings, ignored) + degree;
        if (other != texts.text)
            texts.neighbour = other;
    }
    return texts;
}

bool IsAngle(Q q) {
    return calculation::KindOf(q) == QuantityKind::Angle;
}

// |g'(u)|: how fast the given ratio changes with the shape.
double SlopeAt(const Equation& g, const Real& u) {
    const Real step = Real(std::ldexp(1.0, -100));
    return std::fabs(ToDouble((g.Exact(u + step) - g.Exact(u - step)) / (step * Real(2))));
}

// The relative accuracy double precision can give a value computed from the root: the
// program's few dozen operations (1e-13, some 450 units in the last place), and the same error
// of the given ratio carried through the root into the value, |d ln v/du| / |g'(u)|. Near a
// bound both go to 0 together; at a double root only the second does, and the count is open.
double ToleranceOf(double change, double slope) {
    return std::min(1e-13 * (1 + change / slope), 1e-3);
}

} // namespace

Reference ReferencePyramids(Q first, double firstValue, Q second, double secondValue,
                            const calculation::TFormatSettings& settings) {
    Reference reference;
    if (IsAngle(first) && IsAngle(second)) {
        reference.outcome = ReferenceOutcome::Dependent;
        return reference;
    }
    // One angle goes second; a given length, area or volume counts by its size.
    if (IsAngle(first))
        std::swap(first, second), std::swap(firstValue, secondValue);
    for (auto [q, value] : {std::pair{first, &firstValue}, std::pair{second, &secondValue}}) {
        if (IsAngle(q) ? !(*value > 0 && *value < 90) : !(std::fabs(*value) > 0))
            return reference;
        *value = std::fabs(*value);
    }
    const Real P(firstValue);
    const Real V(secondValue);
    const double scanTarget = ScaleFree(second, secondValue) - (IsAngle(second) ? 0 : ScaleFree(first, firstValue));
    const Real exactTarget = ScaleFree(second, V) - (IsAngle(second) ? Real(0) : ScaleFree(first, P));
    const Equation g{first, second, scanTarget, exactTarget};
    // Two quantities whose ratio is the same for every shape.
    {
        double low = INFINITY, high = -INFINITY;
        for (double u = -kScanEnd; u <= kScanEnd; u += 1) {
            low = std::min(low, g.Scan(u));
            high = std::max(high, g.Scan(u));
        }
        if (high - low < 1e-9) {
            reference.outcome = ReferenceOutcome::Dependent;
            return reference;
        }
    }
    const Roots roots = FindRoots(g);
    // Near a turning value the root moves with the square root of the error: double precision
    // tells the count only some 1e-11 away. A bound at a limit of the shape is a difference
    // the program takes exactly (fma), so it is left open nowhere.
    reference.countUndecided = roots.margin < 1e-11;
    reference.outcome = roots.u.empty() ? ReferenceOutcome::NoPyramid : ReferenceOutcome::Pyramids;
    // Every value of the pyramid of shape u, scaled by the first given value (never an angle).
    const auto valuesAt = [&](const Real& u, Real& a) {
        const Real shape = Exp(u) / Real(2); // h / a
        const std::array<Real, kCount> unit = Geometry(Real(1), shape);
        if (first == Q::a)
            a = P;
        else if (DegreeOf(first) == 1)
            a = P / unit[Index(first)];
        else if (DegreeOf(first) == 2)
            a = Sqrt(P / unit[Index(first)]);
        else
            a = Cbrt(P / unit[Index(first)]);
        const Real h = first == Q::h ? P : (second == Q::h ? V : a * shape);
        return Geometry(a, h);
    };
    for (const Real& u : roots.u) {
        Real a, ignored;
        std::array<Real, kCount> values = valuesAt(u, a);
        const Real step = Real(std::ldexp(1.0, -100));
        const std::array<Real, kCount> above = valuesAt(u + step, ignored);
        const std::array<Real, kCount> below = valuesAt(u - step, ignored);
        values[Index(first)] = P;
        values[Index(second)] = V;
        ReferencePyramid pyramid;
        const double slope = SlopeAt(g, u);
        pyramid.a = ToDouble(a);
        for (std::size_t i = 0; i < kCount; ++i) {
            const std::size_t k = i;
            const Real& x = values[k];
            if (!(x < Real(DBL_MAX)) || x < Real(DBL_MIN))
                reference.outcome = ReferenceOutcome::OutOfRange;
            // A given value is shown as read.
            const Q q = calculation::QuantityAt(i);
            const bool given = q == first || q == second;
            const double change = std::fabs(ToDouble(Log(above[k] / below[k]) / (step * Real(2)))); // d ln x / du
            const double tolerance = given ? 0 : ToleranceOf(change, slope);
            pyramid.tolerance = std::max(pyramid.tolerance, tolerance);
            pyramid.texts[k] = TextsOf(q, x, tolerance, settings);
        }
        reference.pyramids.push_back(std::move(pyramid));
    }
    std::sort(reference.pyramids.begin(), reference.pyramids.end(),
              [](const ReferencePyramid& x, const ReferencePyramid& y) { return x.a < y.a; });
    return reference;
}

std::array<double, kCount> PyramidValuesOf(double a, double h) {
    return Geometry(a, h);
}

void ReleaseReferenceCaches() {
    mpfr_free_cache();
}

std::string ReferenceNumberText(const std::string& value, const calculation::TFormatSettings& settings) {
    Real x;
    mpfr_set_str(x.get(), value.c_str(), 10, MPFR_RNDN);
    bool exactHalf = false;
    return TextOf(x, settings, exactHalf);
}

} // namespace properties
