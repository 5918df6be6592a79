// SPDX-License-Identifier: MIT
// Each pair of quantities reduced to the base edge a and the height h, by the formula that
// loses least in double precision: differences of squares through fma, angles near 90° by
// their complements, and the small one of two quantities solved for where one gets small.
#include "calculation/pyramid_solver.h"

#include "calculation/cubic_roots.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace calculation {
namespace {

using Q = Quantity;
using std::numbers::sqrt2;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// Sine, cosine and tangent of an angle in degrees, from 0 to 90 exclusive. Above 45° each goes
// through the complement, which is exact there, so that an angle close to 90° keeps its digits.
double SinDeg(double x) {
    return x <= 45 ? std::sin(x * kRadiansPerDegree) : std::cos((90 - x) * kRadiansPerDegree);
}
double CosDeg(double x) {
    return x <= 45 ? std::cos(x * kRadiansPerDegree) : std::sin((90 - x) * kRadiansPerDegree);
}
double TanDeg(double x) {
    return x <= 45 ? std::tan(x * kRadiansPerDegree) : 1 / std::tan((90 - x) * kRadiansPerDegree);
}

// √(x² + y²), correctly rounded in all but the rarest cases and from correctly rounded
// operations only, so that every build gives the same bits (the C libraries' hypot differ in
// the last place, and glibc's misses the nearest double about once in 160). The sum of squares
// is kept as two doubles and the root corrected by one Newton step; scaled by a power of two,
// which is exact, so that squares neither overflow nor vanish.
double Hypot(double x, double y) {
    x = std::fabs(x);
    y = std::fabs(y);
    if (x < y)
        std::swap(x, y);
    if (x == 0 || std::isinf(x))
        return x;
    int exponent = 0;
    std::frexp(x, &exponent);
    x = std::ldexp(x, -exponent);
    y = std::ldexp(y, -exponent);
    const double xx = x * x;
    const double yy = y * y;
    const double sum = xx + yy;
    const double low = ((xx - sum) + yy) + std::fma(x, x, -xx) + std::fma(y, y, -yy);
    const double root = std::sqrt(sum);
    return std::ldexp(root + (std::fma(-root, root, sum) + low) / (2 * root), exponent);
}

// volume / length³, without overflow on the way.
double V_over_cube(double volume, double length) {
    return volume / length / length / length;
}

// A square as an unevaluated sum hi + lo, exact but for underflow.
struct Square {
    double hi;
    double lo;
};
Square SquareOf(double x) {
    const double hi = x * x;
    return {hi, std::fma(x, x, -hi)};
}
Square Scaled(Square s, double powerOfTwo) {
    return {s.hi * powerOfTwo, s.lo * powerOfTwo};
}
// x - y, where the large parts cancel exactly when they are close.
double Minus(Square x, Square y) {
    return (x.hi - y.hi) + (x.lo - y.lo);
}
double Minus(double x, Square y) {
    return (x - y.hi) - y.lo;
}

// What a pair gives before the other quantities are computed: a and h of each pyramid, or a
// refusal.
struct Shapes {
    std::vector<std::pair<double, double>> ah;
    std::optional<Refusal> refusal;
};

Shapes One(double a, double h) {
    return {{{a, h}}, std::nullopt};
}
Shapes Refused(Q q, BoundRelation relation, std::string boundName, double bound, QuantityKind kind) {
    return {{}, Refusal{q, relation, std::move(boundName), bound, kind}};
}

// The base edge from a quantity of the base alone: a, d or G, with a² kept exactly.
struct Base {
    double a;
    Square a2;
};
Base BaseFrom(Q q, double v) {
    switch (q) {
    case Q::a:
        return {v, SquareOf(v)};
    case Q::d:
        return {v / sqrt2, Scaled(SquareOf(v), 0.5)};
    default: // G
        return {std::sqrt(v), {v, 0}};
    }
}

// The height over the base `b` from the other given quantity. `q` is S or M for a face area
// given as S (M is passed as M / 4).
Shapes FromBase(const Base& b, Q q, double v) {
    const double a = b.a;
    switch (q) {
    case Q::h:
        return One(a, v);
    case Q::ha: {
        const double h2 = Minus(SquareOf(v), Scaled(b.a2, 0.25));
        if (!(h2 > 0))
            return Refused(q, BoundRelation::Above, "die halbe Grundkante a/2", a / 2, QuantityKind::Length);
        return One(a, std::sqrt(h2));
    }
    case Q::s: {
        const double h2 = Minus(SquareOf(v), Scaled(b.a2, 0.5));
        if (!(h2 > 0))
            return Refused(q, BoundRelation::Above, "die halbe Diagonale d/2", a / sqrt2, QuantityKind::Length);
        return One(a, std::sqrt(h2));
    }
    case Q::S:
    case Q::M: {
        // 4S² = a²(h² + a²/4): h² = (2S - a²/2)(2S + a²/2) / a².
        const double S = q == Q::S ? v : v / 4;
        const double below = Minus(2 * S, Scaled(b.a2, 0.5));
        if (!(below > 0)) {
            if (q == Q::S)
                return Refused(q, BoundRelation::Above, "ein Viertel der Grundfläche G : 4", b.a2.hi / 4,
                               QuantityKind::Area);
            return Refused(q, BoundRelation::Above, "die Grundfläche G", b.a2.hi, QuantityKind::Area);
        }
        return One(a, std::sqrt(below * ((2 * S + b.a2.hi / 2) / b.a2.hi)));
    }
    case Q::O: {
        // (O - a²)² = 4a²·hₐ² gives h² = O (O - 2a²) / (4a²).
        const double rest = Minus(v, Scaled(b.a2, 2));
        if (!(rest > 0))
            return Refused(q, BoundRelation::Above, "die doppelte Grundfläche 2 · G", 2 * b.a2.hi, QuantityKind::Area);
        return One(a, std::sqrt(v / 4 * (rest / b.a2.hi)));
    }
    case Q::V:
        return One(a, 3 * (v / b.a2.hi));
    case Q::alpha:
        return One(a, a / 2 * TanDeg(v));
    case Q::beta:
        return One(a, a / sqrt2 * TanDeg(v));
    default: // gamma: hₐ = (a/2) / tan(γ/2), h = (a/2) · √cos γ / sin(γ/2)
        return One(a, a / 2 * std::sqrt(CosDeg(v)) / SinDeg(v / 2));
    }
}

// The base edge over the height h from the other given quantity (no quantity of the base).
Shapes FromHeight(double h, Q q, double v) {
    switch (q) {
    case Q::ha: {
        if (!(v > h))
            return Refused(q, BoundRelation::Above, "die Höhe h", h, QuantityKind::Length);
        return One(2 * std::sqrt((v - h) * (v + h)), h);
    }
    case Q::s: {
        if (!(v > h))
            return Refused(q, BoundRelation::Above, "die Höhe h", h, QuantityKind::Length);
        return One(std::sqrt(2 * (v - h) * (v + h)), h);
    }
    case Q::S:
    case Q::M: {
        // u = a²/4 solves u² + h²u - S² = 0.
        const double S = q == Q::S ? v : v / 4;
        const double h2 = h * h;
        const double u = 2 * S * (S / (h2 + Hypot(h2, 2 * S)));
        return One(2 * std::sqrt(u), h);
    }
    case Q::O:
        // a² = O² / (2O + 4h²)
        return One(std::sqrt(v) / std::sqrt(2 + 4 * h * (h / v)), h);
    case Q::V:
        return One(std::sqrt(3.0) * std::sqrt(v / h), h);
    case Q::alpha:
        return One(2 * h / TanDeg(v), h);
    case Q::beta:
        return One(sqrt2 * h / TanDeg(v), h);
    default: // gamma
        return One(2 * h * SinDeg(v / 2) / std::sqrt(CosDeg(v)), h);
    }
}

// The two pyramids of w - w³ = c (c from the given values); `toShape` turns a root w with its
// √(1 - w²) into a and h.
template <typename ToShape>
Shapes FromCubic(double c, ToShape toShape, Refusal tooLarge) {
    const std::optional<CubicRoots> roots = RootsOfWMinusWCubed(c);
    if (!roots)
        return {{}, std::move(tooLarge)};
    Shapes shapes;
    for (const CubicRoot& root : {roots->smaller, roots->larger})
        shapes.ah.push_back(toShape(root));
    return shapes;
}

Shapes FromFaceHeight(double ha, Q q, double v) {
    switch (q) {
    case Q::s: {
        if (!(v > ha))
            return Refused(q, BoundRelation::Above, "die Seitenhöhe hₐ", ha, QuantityKind::Length);
        // (a/2)² = s² - hₐ², h² = 2hₐ² - s²
        const double h2 = Minus(Scaled(SquareOf(ha), 2), SquareOf(v));
        if (!(h2 > 0))
            return Refused(q, BoundRelation::Below, "√2 · hₐ", sqrt2 * ha, QuantityKind::Length);
        return One(2 * std::sqrt((v - ha) * (v + ha)), std::sqrt(h2));
    }
    case Q::S:
    case Q::M: {
        const double S = q == Q::S ? v : v / 4;
        const Square ha2 = SquareOf(ha);
        const double rest = Minus(ha2, Square{S, 0});
        if (!(rest > 0)) {
            if (q == Q::S)
                return Refused(q, BoundRelation::Below, "das Quadrat der Seitenhöhe hₐ²", ha2.hi, QuantityKind::Area);
            return Refused(q, BoundRelation::Below, "4 · hₐ²", 4 * ha2.hi, QuantityKind::Area);
        }
        // a = 2S / hₐ, h² = (hₐ² - S)(hₐ² + S) / hₐ²
        return One(2 * (S / ha), std::sqrt(rest * (ha2.hi + S)) / ha);
    }
    case Q::O: {
        // a² + 2a·hₐ = O; hₐ - a/2 = (8hₐ² - O) / (2(3hₐ + √(hₐ² + O)))
        const double gap = std::fma(8 * ha, ha, -v);
        if (!(gap > 0))
            return Refused(q, BoundRelation::Below, "8 · hₐ²", 8 * ha * ha, QuantityKind::Area);
        const double root = std::sqrt(ha * ha + v);
        const double a = v / (ha + root);
        const double below = gap / (2 * (3 * ha + root));
        return One(a, std::sqrt(below * (ha + a / 2)));
    }
    case Q::V: {
        // With w = sin α: a/2 = hₐ cos α, h = hₐ sin α, V = (4/3) hₐ³ (w - w³).
        const double c = 3 * V_over_cube(v, ha) / 4;
        return FromCubic(
            c, [ha](const CubicRoot& r) { return std::pair{2 * ha * r.rest, ha * r.w}; },
            Refusal{Q::V, BoundRelation::AtMost, "8 · hₐ³ : √243", 8 * (ha * ha) * (ha / std::sqrt(243.0)),
                    QuantityKind::Volume});
    }
    case Q::alpha:
        return One(2 * ha * CosDeg(v), ha * SinDeg(v));
    case Q::beta: {
        // tan β = h√2 / a and hₐ² = h² + a²/4: a = 2hₐ cos β / √(1 + sin²β)
        const double sine = SinDeg(v);
        const double a = 2 * ha * CosDeg(v) / std::sqrt(1 + sine * sine);
        return One(a, a / sqrt2 * TanDeg(v));
    }
    default: // gamma: a/2 = hₐ tan(γ/2), h = hₐ √cos γ / cos(γ/2)
        return One(2 * ha * TanDeg(v / 2), ha * std::sqrt(CosDeg(v)) / CosDeg(v / 2));
    }
}

Shapes FromLateralEdge(double s, Q q, double v) {
    switch (q) {
    case Q::S:
    case Q::M: {
        // u = a²/4 solves u² - s²u + S² = 0; the root above s²/2 would give h² < 0.
        const double S = q == Q::S ? v : v / 4;
        const double below = std::fma(s, s, -2 * S);
        if (!(below > 0)) {
            if (q == Q::S)
                return Refused(q, BoundRelation::Below, "die Hälfte des Quadrats der Seitenkante s² : 2", s * s / 2,
                               QuantityKind::Area);
            return Refused(q, BoundRelation::Below, "2 · s²", 2 * s * s, QuantityKind::Area);
        }
        const double h2 = std::sqrt(below) * std::sqrt(s * s + 2 * S);
        const double u = 2 * S * (S / (s * s + h2));
        return One(2 * std::sqrt(u), std::sqrt(h2));
    }
    case Q::O: {
        // O = 4u + 4√(u(s² - u)) with u = a²/4: 32u² - (8O + 16s²)u + O² = 0; its larger root
        // gives h² < 0.
        const double gap = std::fma(4 * s, s, -v);
        if (!(gap > 0))
            return Refused(q, BoundRelation::Below, "4 · s²", 4 * s * s, QuantityKind::Area);
        const double s2 = s * s;
        const double P = v + 2 * s2;
        const double R = std::sqrt((P - sqrt2 * v) * (P + sqrt2 * v));
        const double u = v * (v / (4 * (P + R)));
        // h² = s² - 2u, written without cancellation on either side of O = 2s².
        const double h2 = v <= 2 * s2 ? (2 * s2 - v + R) / 4 : 2 * v * gap / (4 * (R + (v - 2 * s2)));
        return One(2 * std::sqrt(u), std::sqrt(h2));
    }
    case Q::V: {
        // With w = sin β: d/2 = s cos β, h = s sin β, V = (2/3) s³ (w - w³).
        const double c = 3 * V_over_cube(v, s) / 2;
        return FromCubic(
            c, [s](const CubicRoot& r) { return std::pair{sqrt2 * s * r.rest, s * r.w}; },
            Refusal{Q::V, BoundRelation::AtMost, "4 · s³ : √243", 4 * (s * s) * (s / std::sqrt(243.0)),
                    QuantityKind::Volume});
    }
    case Q::alpha: {
        const double cosine = CosDeg(v);
        const double root = std::sqrt(1 + cosine * cosine);
        return One(2 * s * cosine / root, s * SinDeg(v) / root);
    }
    case Q::beta:
        return One(sqrt2 * s * CosDeg(v), s * SinDeg(v));
    default: // gamma: the face is isosceles with legs s
        return One(2 * s * SinDeg(v / 2), s * std::sqrt(CosDeg(v)));
    }
}

// S (or M as S = M/4) with O, V or an angle.
Shapes FromFaceArea(double S, bool givenAsM, Q q, double v) {
    switch (q) {
    case Q::O: {
        const double M = 4 * S;
        if (!(v > M)) {
            if (!givenAsM)
                return Refused(q, BoundRelation::Above, "die Mantelfläche M = 4 · S", M, QuantityKind::Area);
            return Refused(q, BoundRelation::Above, "die Mantelfläche M", M, QuantityKind::Area);
        }
        const double gap = std::fma(8, S, -v);
        if (!(gap > 0)) {
            if (!givenAsM)
                return Refused(q, BoundRelation::Below, "8 · S", 8 * S, QuantityKind::Area);
            return Refused(q, BoundRelation::Below, "2 · M", 2 * M, QuantityKind::Area);
        }
        const double a2 = v - M;
        return One(std::sqrt(a2), std::sqrt(gap / 2 * (v / 2 / a2)));
    }
    case Q::V: {
        // With w = cos α: a² = 4S cos α, h = √S sin α / √cos α, V² = (16/9) S³ (w - w³).
        const double ratio = V_over_cube(v, std::sqrt(S));
        const double c = 9 * ratio * ratio / 16;
        const double root = std::sqrt(S);
        // V ≤ √(32 S³ / √2187): (16/9) S³ · 2/√27 = 32 S³ / (9√27)
        const double bound = root * root * root * std::sqrt(32 / std::sqrt(2187.0));
        Refusal tooLarge = givenAsM ? Refusal{Q::V, BoundRelation::AtMost, "√(M³ : (2 · √2187))",
                                              bound, QuantityKind::Volume}
                                    : Refusal{Q::V, BoundRelation::AtMost, "√(32 · S³ : √2187)",
                                              bound, QuantityKind::Volume};
        return FromCubic(
            c,
            [root](const CubicRoot& r) {
                const double sqrtW = std::sqrt(r.w);
                return std::pair{2 * root * sqrtW, root * r.rest / sqrtW};
            },
            std::move(tooLarge));
    }
    case Q::alpha:
        return One(2 * std::sqrt(S * CosDeg(v)), std::sqrt(S) * SinDeg(v) / std::sqrt(CosDeg(v)));
    case Q::beta: {
        const double sine = SinDeg(v);
        const double a = 2 * std::sqrt(S * CosDeg(v) / std::sqrt(1 + sine * sine));
        return One(a, a / sqrt2 * TanDeg(v));
    }
    default: { // gamma: a²/4 = S tan(γ/2)
        const double a = 2 * std::sqrt(S * TanDeg(v / 2));
        return One(a, a / 2 * std::sqrt(CosDeg(v)) / SinDeg(v / 2));
    }
    }
}

Shapes FromSurface(double O, Q q, double v) {
    switch (q) {
    case Q::V: {
        // 2O·x² - O²·x + 36V² = 0 for x = a²: x = (O/4)(1 ± √(1 - c)), c = 288V² / O³.
        const double ratio = V_over_cube(v, std::sqrt(O));
        const double c = 288 * ratio * ratio;
        if (!(c <= 1))
            return Refused(Q::V, BoundRelation::AtMost, "√(O³ : 288)", std::sqrt(O) * (O / std::sqrt(288.0)),
                           QuantityKind::Volume);
        const double root = std::sqrt(1 - c);
        Shapes shapes;
        for (double x : {O / 4 * (c / (1 + root)), O / 4 * (1 + root)}) {
            shapes.ah.emplace_back(std::sqrt(x), 3 * (v / x));
            if (c == 1)
                break;
        }
        return shapes;
    }
    case Q::alpha: {
        const double cosine = CosDeg(v);
        const double a = std::sqrt(O * (cosine / (1 + cosine)));
        return One(a, a / 2 * TanDeg(v));
    }
    case Q::beta: {
        const double sine = SinDeg(v);
        const double cosine = CosDeg(v);
        const double a = std::sqrt(O * (cosine / (cosine + std::sqrt(1 + sine * sine))));
        return One(a, a / sqrt2 * TanDeg(v));
    }
    default: { // gamma: O = a² (1 + 1/tan(γ/2))
        const double t = TanDeg(v / 2);
        const double a = std::sqrt(O * (t / (t + 1)));
        return One(a, a / 2 * std::sqrt(CosDeg(v)) / SinDeg(v / 2));
    }
    }
}

Shapes FromVolume(double V, Q q, double v) {
    switch (q) {
    case Q::alpha: { // V = a³ tan α / 6
        const double a = std::cbrt(6.0) * std::cbrt(V) / std::cbrt(TanDeg(v));
        return One(a, a / 2 * TanDeg(v));
    }
    case Q::beta: { // V = a³ tan β / (3√2)
        const double a = std::cbrt(3 * sqrt2) * std::cbrt(V) / std::cbrt(TanDeg(v));
        return One(a, a / sqrt2 * TanDeg(v));
    }
    default: { // gamma: V = a³ √cos γ / (6 sin(γ/2))
        const double a = std::cbrt(6.0) * std::cbrt(V) * std::cbrt(SinDeg(v / 2) / std::sqrt(CosDeg(v)));
        return One(a, a / 2 * std::sqrt(CosDeg(v)) / SinDeg(v / 2));
    }
    }
}

bool IsBase(Q q) {
    return q == Q::a || q == Q::d || q == Q::G;
}
bool IsAngle(Q q) {
    return KindOf(q) == QuantityKind::Angle;
}

// `first` comes before `second` in the order of the quantities.
Shapes ShapesOf(GivenValue first, GivenValue second) {
    const Q p = first.quantity;
    const Q q = second.quantity;
    if (IsBase(p))
        return FromBase(BaseFrom(p, first.value), q, second.value);
    if (IsBase(q)) // h, hₐ, s before d or G
        return FromBase(BaseFrom(q, second.value), p, first.value);
    switch (p) {
    case Q::h:
        return FromHeight(first.value, q, second.value);
    case Q::ha:
        return FromFaceHeight(first.value, q, second.value);
    case Q::s:
        return FromLateralEdge(first.value, q, second.value);
    case Q::S:
    case Q::M:
        return FromFaceArea(p == Q::S ? first.value : first.value / 4, p == Q::M, q, second.value);
    case Q::O:
        return FromSurface(first.value, q, second.value);
    default:
        return FromVolume(first.value, q, second.value);
    }
}

std::optional<Dependence> DependenceOf(Q p, Q q) {
    if (IsBase(p) && IsBase(q))
        return Dependence{"nur die Grundfläche", "eine Angabe zur Höhe"};
    if (IsAngle(p) && IsAngle(q))
        return Dependence{"nur die Form der Pyramide", "eine Länge, eine Fläche oder das Volumen"};
    if ((p == Q::S && q == Q::M) || (p == Q::M && q == Q::S))
        return Dependence{"nur die Größe der Seitenflächen (M = 4 · S)", "eine Angabe zur Grundfläche oder zur Höhe"};
    return std::nullopt;
}

PyramidValuesByQuantity ValuesOf(double a, double h) {
    PyramidValuesByQuantity v{};
    const double ha = Hypot(h, a / 2);
    v[IndexOf(Q::a)] = a;
    v[IndexOf(Q::h)] = h;
    v[IndexOf(Q::ha)] = ha;
    v[IndexOf(Q::s)] = Hypot(h, a / sqrt2);
    v[IndexOf(Q::d)] = a * sqrt2;
    v[IndexOf(Q::G)] = a * a;
    v[IndexOf(Q::S)] = a * ha / 2;
    v[IndexOf(Q::M)] = 2 * a * ha;
    v[IndexOf(Q::O)] = a * a + 2 * a * ha;
    v[IndexOf(Q::V)] = a * a * h / 3;
    v[IndexOf(Q::alpha)] = std::atan2(h, a / 2) * kDegreesPerRadian;
    v[IndexOf(Q::beta)] = std::atan2(h, a / sqrt2) * kDegreesPerRadian;
    v[IndexOf(Q::gamma)] = 2 * std::atan2(a / 2, ha) * kDegreesPerRadian;
    return v;
}

// The areas the given values fix by one operation are taken from them rather than from a and h,
// so that one a double holds exactly (G = d²/2 = 198135.125 for d = 629.5) is not an ulp off it
// and shown on the other side of its half.
void AreasFromTheGiven(PyramidValuesByQuantity& values, Q first, Q second) {
    const auto at = [&](Q q) -> double& { return values[IndexOf(q)]; };
    const auto given = [&](Q q) { return first == q || second == q; };
    const bool base = given(Q::a) || given(Q::d) || given(Q::G);
    if (given(Q::d))
        at(Q::G) = at(Q::d) * at(Q::d) / 2;
    if (given(Q::S))
        at(Q::M) = 4 * at(Q::S);
    if (given(Q::M))
        at(Q::S) = at(Q::M) / 4;
    if (given(Q::O) && base) {
        at(Q::M) = at(Q::O) - at(Q::G);
        at(Q::S) = at(Q::M) / 4;
    } else if (given(Q::O) && (given(Q::S) || given(Q::M))) {
        at(Q::G) = at(Q::O) - at(Q::M);
    } else if (base && (given(Q::S) || given(Q::M))) {
        at(Q::O) = at(Q::G) + at(Q::M);
    }
}

} // namespace

bool SolvedNumerically(Quantity first, Quantity second) {
    if (second == Q::V)
        std::swap(first, second);
    return first == Q::V && (second == Q::ha || second == Q::s || second == Q::S || second == Q::M);
}

SolveResult SolvePyramid(GivenValue first, GivenValue second) {
    SolveResult result;
    if (IndexOf(second.quantity) < IndexOf(first.quantity))
        std::swap(first, second);
    if (const std::optional<Dependence> dependence = DependenceOf(first.quantity, second.quantity)) {
        result.outcome = SolveOutcome::Dependent;
        result.dependence = *dependence;
        return result;
    }
    for (GivenValue* given : {&first, &second}) {
        if (IsAngle(given->quantity)) {
            if (!(given->value > 0 && given->value < 90)) {
                result.outcome = SolveOutcome::NoPyramid;
                result.refusal = {given->quantity, BoundRelation::OpenAngle, {}, 0, QuantityKind::Angle};
                return result;
            }
        } else {
            given->value = std::fabs(given->value);
            if (!(given->value > 0)) {
                result.outcome = SolveOutcome::NoPyramid;
                result.refusal = {given->quantity, BoundRelation::Positive, {}, 0, KindOf(given->quantity)};
                return result;
            }
        }
    }
    const Shapes shapes = ShapesOf(first, second);
    if (shapes.refusal) {
        result.outcome = SolveOutcome::NoPyramid;
        result.refusal = *shapes.refusal;
        return result;
    }
    for (const auto& [a, h] : shapes.ah) {
        PyramidValuesByQuantity values = ValuesOf(a, h);
        values[IndexOf(first.quantity)] = first.value;
        values[IndexOf(second.quantity)] = second.value;
        AreasFromTheGiven(values, first.quantity, second.quantity);
        for (std::size_t i = 0; i < kQuantityCount; ++i) {
            if (!std::isfinite(values[i]) || !(values[i] > 0)) {
                result.outcome = SolveOutcome::OutOfRange;
                result.overflowing = QuantityAt(i);
                result.tooSmall = std::isfinite(values[i]);
                result.pyramids.clear();
                return result;
            }
        }
        result.pyramids.push_back(values);
    }
    std::sort(result.pyramids.begin(), result.pyramids.end(),
              [](const auto& x, const auto& y) { return x[IndexOf(Q::a)] < y[IndexOf(Q::a)]; });
    if (result.pyramids.size() == 2 && result.pyramids[0] == result.pyramids[1])
        result.pyramids.pop_back();
    return result;
}

} // namespace calculation
