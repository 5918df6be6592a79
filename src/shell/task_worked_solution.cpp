// SPDX-License-Identifier: MIT
// The steps of a task's worked solution come from one table of formulas, each written once as
// a template ("3 · {V} : {a}²") that gives both the formula and the numbers put in. The steps a
// task needs are the fewest formulas that lead from the two given quantities to the sought
// ones, found by a breadth-first search over the sets of known quantities.
#include "shell/task_worked_solution.h"

#include "calculation/measure_text.h"
#include "calculation/pyramid_solver.h"
#include "shell/exact_decimal.h"
#include "shell/pyramid_task.h"
#include "shell/quantity_texts.h"

#include <array>
#include <functional>
#include <optional>
#include <queue>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace shell {
namespace {

using calculation::Quantity;
using calculation::QuantityKind;
using calculation::QuantitySet;
using calculation::TFormatSettings;
using Q = Quantity;
using Exact = ExactDecimal;

// A number as it is put into a formula: its text without unit, the value that text stands
// for (nothing where it cannot be read exactly), and whether it is rounded from the value
// computed with.
struct Number {
    // For an angle the text already ends in its degree sign; the suffix for the unit is added
    // later, when the number is written into a line.
    std::string text;
    std::optional<Exact> exact;
    // Also set where `exact` is empty. A computed value that is rounded keeps this flag when a
    // later step uses it, so that step gets "≈".
    bool rounded = false;
};

// The numbers of one pyramid known so far, with the halves of a and d.
struct Numbers {
    std::array<std::optional<Number>, calculation::kQuantityCount> of;
    // Dereferences without a test, so the quantity must have been stored before. The order of the
    // steps from Route guarantees this for the inputs of each recipe.
    const Number& operator[](Q q) const { return *of[(calculation::IndexOf(q))]; }
    // Needs a number that could be read exactly. Exactly tests this for all placeholders of a
    // recipe before it runs the check, which is the place where these values are read.
    const Exact& E(Q q) const { return *(*this)[q].exact; }
};

Exact Sq(const Exact& x) {
    return x * x;
}

// Whether the root of F(r) = n that F increases through rounds half up to `shown`.
template <typename F> bool Rounds(const Exact& shown, F f, const Exact& n) {
    // No root is ever computed: since F increases, r lies in [lower, upper) just when F(lower) <=
    // n < F(upper). For √5 shown as 2.24 the interval is 2.235 to 2.245, and 4.995225 <= 5 <
    // 5.040025 holds, so 2.24 is confirmed with exact decimals alone.
    const RoundingInterval interval = RoundingIntervalOf(shown);
    // The upper end is excluded because a value exactly there rounds up to the next shown number.
    if (!(n < f(interval.upper)))
        return false;
    // The lower end is included, as half rounds up to `shown`. Where the interval has no lower
    // end, the upper test alone decides.
    return !interval.lower || f(*interval.lower) <= n;
}

// What a formula's check gets: the numbers put in and the result as shown.
using Check = std::function<bool(const Numbers&, const Exact&)>;

// The inputs of a recipe are not listed separately but read from the placeholders in `formula`. A
// check may therefore use just the quantities its formula names: others are neither made known by
// the search nor tested for an exact value before the check runs.
struct Recipe {
    Q target;
    const char* name;     // the step's name: the target's name, or how it is found
    const char* triangle; // the right triangle it uses, or nullptr
    const char* formula;  // the right side, with {symbol} for every number put in
    Check check;          // nullptr: the result is never exactly what the numbers give
};

constexpr const char* kSupport = "Stützdreieck h – a/2 – hₐ";
constexpr const char* kDiagonal = "Diagonalendreieck h – d/2 – s";
constexpr const char* kFace = "Seitendreieck hₐ – a/2 – s";

// Halving keeps a finite decimal finite (3 gives 1.5), so the checks can use the half edge and the
// half diagonal without any rounding.
Exact HalfOf(const Numbers& x, Q q) {
    return Half(x.E(q));
}

// The formulas, in the order they are preferred where several lead as quickly to the goal:
// those a teacher can check exactly before those with an angle or a root of higher order.
const std::vector<Recipe>& Recipes() {
    // Built once and kept for the whole run, because Route hands out pointers to the elements. The
    // position in the table matters too: where two recipes reach the same set of known quantities
    // from the same state, the earlier one is kept.
    static const std::vector<Recipe> recipes = {
        // The base.
        {Q::G, "Grundfläche", nullptr, "{a}²", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return v; }, Sq(x.E(Q::a)));
         }},
        {Q::a, "Grundkante", nullptr, "√{G}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, Sq, x.E(Q::G));
         }},
        {Q::d, "Diagonale", nullptr, "{a} · √2", [](const Numbers& x, const Exact& r) {
             // Both sides are squared, which removes √2: d² = 2 · a². With a = 3 and d shown as
             // 4.24 this asks whether 18 lies between 4.235² = 17.935225 and 4.245² = 18.020025.
             return Rounds(r, Sq, Times(Sq(x.E(Q::a)), 2));
         }},
        {Q::a, "Grundkante", nullptr, "{d} : √2", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return Times(Sq(v), 2); }, Sq(x.E(Q::d)));
         }},
        // Volume and base.
        {Q::h, "Höhe", nullptr, "3 · {V} : {a}²", [](const Numbers& x, const Exact& r) {
             // The division is turned into a product, h · a² = 3 · V, since a quotient need not
             // end as a decimal. With V = 10 and a = 3, h shown as 3.33 passes because 3.325 · 9 =
             // 29.925 <= 30 < 3.335 · 9 = 30.015.
             const Exact a2 = Sq(x.E(Q::a));
             return Rounds(r, [&](const Exact& v) { return v * a2; }, Times(x.E(Q::V), 3));
         }},
        {Q::h, "Höhe", nullptr, "3 · {V} : {G}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [&](const Exact& v) { return v * x.E(Q::G); }, Times(x.E(Q::V), 3));
         }},
        {Q::a, "Grundkante", nullptr, "√(3 · {V} : {h})", [](const Numbers& x, const Exact& r) {
             // Squared and multiplied out: a² · h = 3 · V, which increases with a for a positive
             // height, as Rounds requires.
             return Rounds(r, [&](const Exact& v) { return Sq(v) * x.E(Q::h); }, Times(x.E(Q::V), 3));
         }},
        {Q::G, "Grundfläche", nullptr, "3 · {V} : {h}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [&](const Exact& v) { return v * x.E(Q::h); }, Times(x.E(Q::V), 3));
         }},
        {Q::V, "Volumen", nullptr, "⅓ · {G} · {h}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return Times(v, 3); }, x.E(Q::G) * x.E(Q::h));
         }},
        {Q::V, "Volumen", nullptr, "⅓ · {a}² · {h}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return Times(v, 3); }, Sq(x.E(Q::a)) * x.E(Q::h));
         }},
        // The three right triangles.
        {Q::ha, "Seitenhöhe", kSupport, "√({h}² + ({a/2})²)", [](const Numbers& x, const Exact& r) {
             return Rounds(r, Sq, Sq(x.E(Q::h)) + Sq(HalfOf(x, Q::a)));
         }},
        {Q::h, "Höhe", kSupport, "√({ha}² − ({a/2})²)", [](const Numbers& x, const Exact& r) {
             // The subtracted square moves to the side of the unknown, h² + (a/2)² = hₐ², so the
             // check needs no difference. With a = 6 and hₐ = 5: 16 + 9 = 25 gives h = 4.
             const Exact k2 = Sq(HalfOf(x, Q::a));
             return Rounds(r, [&](const Exact& v) { return Sq(v) + k2; }, Sq(x.E(Q::ha)));
         }},
        {Q::a, "Grundkante", kSupport, "2 · √({ha}² − {h}²)", [](const Numbers& x, const Exact& r) {
             // The factor 2 before the root becomes 4 after squaring: a² + 4 · h² = 4 · hₐ². With
             // h = 4 and hₐ = 5: 36 + 64 = 100 gives a = 6.
             const Exact h2 = Times(Sq(x.E(Q::h)), 4);
             return Rounds(r, [&](const Exact& v) { return Sq(v) + h2; }, Times(Sq(x.E(Q::ha)), 4));
         }},
        {Q::s, "Seitenkante", kFace, "√({ha}² + ({a/2})²)", [](const Numbers& x, const Exact& r) {
             return Rounds(r, Sq, Sq(x.E(Q::ha)) + Sq(HalfOf(x, Q::a)));
         }},
        {Q::ha, "Seitenhöhe", kFace, "√({s}² − ({a/2})²)", [](const Numbers& x, const Exact& r) {
             const Exact k2 = Sq(HalfOf(x, Q::a));
             return Rounds(r, [&](const Exact& v) { return Sq(v) + k2; }, Sq(x.E(Q::s)));
         }},
        {Q::a, "Grundkante", kFace, "2 · √({s}² − {ha}²)", [](const Numbers& x, const Exact& r) {
             const Exact ha2 = Times(Sq(x.E(Q::ha)), 4);
             return Rounds(r, [&](const Exact& v) { return Sq(v) + ha2; }, Times(Sq(x.E(Q::s)), 4));
         }},
        {Q::s, "Seitenkante", kDiagonal, "√({h}² + ({d/2})²)", [](const Numbers& x, const Exact& r) {
             return Rounds(r, Sq, Sq(x.E(Q::h)) + Sq(HalfOf(x, Q::d)));
         }},
        {Q::h, "Höhe", kDiagonal, "√({s}² − ({d/2})²)", [](const Numbers& x, const Exact& r) {
             const Exact k2 = Sq(HalfOf(x, Q::d));
             return Rounds(r, [&](const Exact& v) { return Sq(v) + k2; }, Sq(x.E(Q::s)));
         }},
        {Q::h, "Höhe", kDiagonal, "√({s}² − {a}² : 2)", [](const Numbers& x, const Exact& r) {
             // Here (d/2)² is a² : 2; doubling the whole equation removes that division: 2 · h² +
             // a² = 2 · s².
             const Exact a2 = Sq(x.E(Q::a));
             return Rounds(r, [&](const Exact& v) { return Times(Sq(v), 2) + a2; }, Times(Sq(x.E(Q::s)), 2));
         }},
        {Q::d, "Diagonale", kDiagonal, "2 · √({s}² − {h}²)", [](const Numbers& x, const Exact& r) {
             const Exact h2 = Times(Sq(x.E(Q::h)), 4);
             return Rounds(r, [&](const Exact& v) { return Sq(v) + h2; }, Times(Sq(x.E(Q::s)), 4));
         }},
        // The faces.
        {Q::S, "Seitenfläche", nullptr, "½ · {a} · {ha}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return Times(v, 2); }, x.E(Q::a) * x.E(Q::ha));
         }},
        {Q::ha, "Seitenhöhe", nullptr, "2 · {S} : {a}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [&](const Exact& v) { return v * x.E(Q::a); }, Times(x.E(Q::S), 2));
         }},
        {Q::ha, "Seitenhöhe", nullptr, "{M} : (2 · {a})", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [&](const Exact& v) { return Times(v * x.E(Q::a), 2); }, x.E(Q::M));
         }},
        {Q::a, "Grundkante", nullptr, "2 · {S} : {ha}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [&](const Exact& v) { return v * x.E(Q::ha); }, Times(x.E(Q::S), 2));
         }},
        {Q::M, "Mantelfläche", nullptr, "4 · {S}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return v; }, Times(x.E(Q::S), 4));
         }},
        {Q::S, "Seitenfläche", nullptr, "{M} : 4", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return Times(v, 4); }, x.E(Q::M));
         }},
        {Q::O, "Oberfläche", nullptr, "{G} + {M}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return v; }, x.E(Q::G) + x.E(Q::M));
         }},
        {Q::M, "Mantelfläche", nullptr, "2 · {a} · {ha}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [](const Exact& v) { return v; }, Times(x.E(Q::a) * x.E(Q::ha), 2));
         }},
        {Q::O, "Oberfläche", nullptr, "{a}² + 2 · {a} · {ha}", [](const Numbers& x, const Exact& r) {
             const Exact a = x.E(Q::a);
             return Rounds(r, [](const Exact& v) { return v; }, Sq(a) + Times(a * x.E(Q::ha), 2));
         }},
        {Q::M, "Mantelfläche", nullptr, "{O} − {G}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [&](const Exact& v) { return v + x.E(Q::G); }, x.E(Q::O));
         }},
        {Q::G, "Grundfläche", nullptr, "{O} − {M}", [](const Numbers& x, const Exact& r) {
             return Rounds(r, [&](const Exact& v) { return v + x.E(Q::M); }, x.E(Q::O));
         }},
        {Q::ha, "Seitenhöhe", nullptr, "({O} − {a}²) : (2 · {a})", [](const Numbers& x, const Exact& r) {
             // Multiplied out to 2 · a · hₐ + a² = O, so neither the difference nor the quotient
             // of the formula has to be formed.
             const Exact a = x.E(Q::a);
             const Exact a2 = Sq(a);
             return Rounds(r, [&](const Exact& v) { return Times(v * a, 2) + a2; }, x.E(Q::O));
         }},
        // Two equations at once: the formula solved for a.
        {Q::a, "Grundkante aus h und M", nullptr, "√(√(4 · {h}⁴ + {M}²) − 2 · {h}²)",
         [](const Numbers& x, const Exact& r) {
             // Moving 2 · h² across and squaring again removes both roots: (a² + 2 · h²)² = 4 · h⁴
             // + M². With h = 4 and M = 60 the right side is 1024 + 3600 = 4624 = 68², and 68 − 32
             // = 36 gives a = 6.
             const Exact h2 = Sq(x.E(Q::h));
             const Exact twiceH2 = Times(h2, 2);
             return Rounds(r, [&](const Exact& v) { return Sq(Sq(v) + twiceH2); }, Times(Sq(h2), 4) + Sq(x.E(Q::M)));
         }},
        {Q::a, "Grundkante aus h und O", nullptr, "{O} : √(2 · {O} + 4 · {h}²)", [](const Numbers& x, const Exact& r) {
             // Squared and multiplied out: a² · (2 · O + 4 · h²) = O². With O = 96 and h = 4: 36 ·
             // 256 = 9216 = 96², so a = 6.
             const Exact O = x.E(Q::O);
             const Exact factor = Times(O, 2) + Times(Sq(x.E(Q::h)), 4);
             return Rounds(r, [&](const Exact& v) { return Sq(v) * factor; }, Sq(O));
         }},
        {Q::a, "Grundkante aus hₐ und O", nullptr, "√({ha}² + {O}) − {ha}", [](const Numbers& x, const Exact& r) {
             // Adding hₐ and squaring makes hₐ² cancel, which leaves a² + 2 · a · hₐ = O. With hₐ
             // = 5 and O = 96: 36 + 60 = 96, so a = 6.
             const Exact ha = x.E(Q::ha);
             return Rounds(r, [&](const Exact& v) { return Sq(v) + Times(v * ha, 2); }, x.E(Q::O));
         }},
        {Q::a, "Grundkante aus s und S", nullptr, "√(2 · ({s}² − √({s}⁴ − 4 · {S}²)))",
         [](const Numbers& x, const Exact& r) {
             // a² (4s² - a²) = 16 S², increasing while a² < 2s², where this root lies.
             const Exact fourS2 = Times(Sq(x.E(Q::s)), 4);
             const Exact twoS2 = Times(Sq(x.E(Q::s)), 2);
             // Remembers across the calls of `f` whether the tested ends of the interval stayed in
             // the range where the function increases. Outside it the comparison in Rounds proves
             // nothing, and the other root of the equation could be accepted.
             bool inside = true;
             const auto f = [&](const Exact& v) {
                 const Exact v2 = Sq(v);
                 const std::optional<Exact> rest = Difference(fourS2, v2);
                 inside = inside && rest && v2 < twoS2;
                 // Without a difference the returned value does not matter: `inside` is false by
                 // then, and the whole check fails.
                 return rest ? v2 * *rest : Exact{};
             };
             // Rounds must stand before `inside`, because its calls of `f` are what set the flag.
             // With s = 5 and S = 12, a = 6 solves the equation: 36 · (100 − 36) = 2304 = 16 ·
             // 144, and 36 is below 2 · s² = 50.
             return Rounds(r, f, Times(Sq(x.E(Q::S)), 16)) && inside;
         }},
        {Q::a, "Grundkante aus s und O", nullptr, "√(({O} + 2 · {s}² − √(({O} + 2 · {s}²)² − 2 · {O}²)) : 2)", nullptr},
        // The angles, each in its triangle.
        {Q::alpha, "Neigungswinkel der Seitenflächen", kSupport, "arctan({h} : ({a/2}))", nullptr},
        {Q::h, "Höhe", kSupport, "({a/2}) · tan {alpha}", nullptr},
        {Q::a, "Grundkante", kSupport, "2 · {h} : tan {alpha}", nullptr},
        {Q::ha, "Seitenhöhe", kSupport, "({a/2}) : cos {alpha}", nullptr},
        {Q::a, "Grundkante", kSupport, "2 · {ha} · cos {alpha}", nullptr},
        {Q::h, "Höhe", kSupport, "{ha} · sin {alpha}", nullptr},
        {Q::beta, "Neigungswinkel der Seitenkanten", kDiagonal, "arctan({h} : ({d/2}))", nullptr},
        {Q::h, "Höhe", kDiagonal, "({d/2}) · tan {beta}", nullptr},
        {Q::d, "Diagonale", kDiagonal, "2 · {h} : tan {beta}", nullptr},
        {Q::s, "Seitenkante", kDiagonal, "({d/2}) : cos {beta}", nullptr},
        {Q::d, "Diagonale", kDiagonal, "2 · {s} · cos {beta}", nullptr},
        {Q::h, "Höhe", kDiagonal, "{s} · sin {beta}", nullptr},
        {Q::gamma, "Winkel an der Spitze", kFace, "2 · arctan(({a/2}) : {ha})", nullptr},
        {Q::a, "Grundkante", kFace, "2 · {ha} · tan({gamma} : 2)", nullptr},
        {Q::ha, "Seitenhöhe", kFace, "({a/2}) : tan({gamma} : 2)", nullptr},
        {Q::a, "Grundkante", kFace, "2 · {s} · sin({gamma} : 2)", nullptr},
        {Q::ha, "Seitenhöhe", kFace, "{s} · cos({gamma} : 2)", nullptr},
        {Q::s, "Seitenkante", kFace, "({a/2}) : sin({gamma} : 2)", nullptr},
        // One angle from another: both fix the shape.
        {Q::alpha, "Neigungswinkel der Seitenflächen", nullptr, "arctan(√2 · tan {beta})", nullptr},
        {Q::beta, "Neigungswinkel der Seitenkanten", nullptr, "arctan(tan {alpha} : √2)", nullptr},
        {Q::alpha, "Neigungswinkel der Seitenflächen", nullptr, "arccos(tan({gamma} : 2))", nullptr},
        {Q::gamma, "Winkel an der Spitze", nullptr, "2 · arctan(cos {alpha})", nullptr},
        // An angle with an area or the volume.
        {Q::a, "Grundkante aus S und α", nullptr, "2 · √({S} · cos {alpha})", nullptr},
        {Q::a, "Grundkante aus O und α", nullptr, "√({O} · cos {alpha} : (1 + cos {alpha}))", nullptr},
        {Q::a, "Grundkante aus V und α", nullptr, "∛(6 · {V} : tan {alpha})", nullptr},
    };
    return recipes;
}

// The equation a numerical solution solves, for the pairs without a closed form.
const char* NumericalEquation(Q other) {
    // `other` is the quantity given beside V. Each text puts the height, written through a and
    // `other`, into V = ⅓ · a² · h; for S and M the face height is first replaced by 2 · S : a or
    // M : (2 · a). The default writes the equation for M, so another pair needs its own case here.
    switch (other) {
    case Q::ha:
        return "V = ⅓ · a² · √(hₐ² − (a/2)²)";
    case Q::s:
        return "V = ⅓ · a² · √(s² − a² : 2)";
    case Q::S:
        return "V = ⅓ · a² · √((2 · S : a)² − (a/2)²)";
    default:
        return "V = ⅓ · a² · √((M : (2 · a))² − (a/2)²)";
    }
}

// What a name in braces stands for. With `half` set, the number put in is half the quantity, while
// the recipe still depends on the whole one.
struct Placeholder {
    std::string_view name;
    Q quantity;
    bool half;
};
// Names are compared as a whole, so "a" and "a/2" do not get in each other's way and the order is
// free. A new symbol in a formula needs an entry here, and the array's size must grow with it.
constexpr std::array<Placeholder, 15> kPlaceholders = {{
    {"a/2", Q::a, true}, {"d/2", Q::d, true}, {"alpha", Q::alpha, false}, {"beta", Q::beta, false},
    {"gamma", Q::gamma, false}, {"ha", Q::ha, false}, {"a", Q::a, false}, {"h", Q::h, false},
    {"s", Q::s, false}, {"d", Q::d, false}, {"G", Q::G, false}, {"S", Q::S, false},
    {"M", Q::M, false}, {"O", Q::O, false}, {"V", Q::V, false},
}};

const Placeholder& PlaceholderNamed(std::string_view name) {
    for (const Placeholder& p : kPlaceholders)
        if (p.name == name)
            return p;
    // Reached when a template contains a name the table lacks, such as a misspelt one; it is a
    // mistake in the formulas, not in a user's input.
    throw std::logic_error("unknown placeholder");
}

// Visits the placeholders from left to right, and one that occurs twice is visited twice. Each "{"
// in a formula must have its "}", because the end is not tested.
template <typename Visit> void ForEachPlaceholder(std::string_view formula, Visit visit) {
    for (std::size_t i = 0; (i = formula.find('{', i)) != std::string_view::npos;) {
        const std::size_t end = formula.find('}', i);
        visit(PlaceholderNamed(formula.substr(i + 1, end - i - 1)));
        i = end + 1;
    }
}

// Repeated placeholders fall together in the set: "{a}² + 2 · {a} · {ha}" needs just a and hₐ, and
// "{a/2}" counts as a.
QuantitySet InputsOf(const Recipe& recipe) {
    QuantitySet inputs;
    ForEachPlaceholder(recipe.formula, [&](const Placeholder& p) { inputs = inputs.With(p.quantity); });
    return inputs;
}

// The fewest recipes that make every sought quantity known, in an order that computes each
// one after what it needs. The first quantity of a numerical or two-root solution comes
// before, from the solver, as `start`.
std::vector<const Recipe*> Route(QuantitySet known, QuantitySet sought) {
    const std::vector<Recipe>& recipes = Recipes();
    // One entry for each possible set of known quantities: the set it was reached from and the
    // recipe that added the one new quantity. Following `before` from the goal gives the steps
    // backwards.
    struct Visit {
        bool seen = false;
        std::uint32_t before = 0;
        const Recipe* recipe = nullptr;
    };
    // The bits of a set serve directly as its index, so there must be room for all combinations of
    // quantities.
    std::vector<Visit> visits(1u << calculation::kQuantityCount);
    std::queue<std::uint32_t> queue;
    visits[known.Bits()].seen = true;
    queue.push(known.Bits());
    std::optional<std::uint32_t> goal;
    while (!queue.empty() && !goal) {
        const std::uint32_t bits = queue.front();
        queue.pop();
        // The queue holds bare bits, so the set is built again by taking out of the full set each
        // quantity whose bit is 0. This relies on bit i belonging to QuantityAt(i).
        QuantitySet set = QuantitySet::All();
        for (std::size_t i = 0; i < calculation::kQuantityCount; ++i)
            if (!((bits >> i) & 1u))
                set = set.Without(calculation::QuantityAt(i));
        // Sets leave the queue in order of the number of steps taken, so the first one that
        // contains everything sought has the fewest.
        if (set.Contains(sought)) {
            goal = bits;
            break;
        }
        for (const Recipe& recipe : recipes) {
            // A recipe for a quantity already known would not change the set, and one with an
            // unknown input cannot be computed yet.
            if (set.Has(recipe.target) || !set.Contains(InputsOf(recipe)))
                continue;
            const std::uint32_t next = set.With(recipe.target).Bits();
            if (visits[next].seen)
                continue;
            // Written once per set. A later way to the same set is no shorter, so the first stays,
            // and with it the preference given by the table's order.
            visits[next] = {true, bits, &recipe};
            queue.push(next);
        }
    }
    std::vector<const Recipe*> steps;
    // Each recipe adds one quantity, so the walk back ends at the starting set. If no goal was
    // reached, it begins there already and the route stays empty.
    for (std::uint32_t bits = goal.value_or(known.Bits()); bits != known.Bits(); bits = visits[bits].before)
        steps.push_back(visits[bits].recipe);
    // In the order a pupil goes: of the steps whose numbers are known, the one for the
    // quantity that comes first (edge and height, then the rest as the results list them).
    std::vector<const Recipe*> route;
    while (!steps.empty()) {
        // Some step can always be chosen: of those left, the one the search used earliest has
        // inputs that were given or come from steps already placed. `next` is thus an element when
        // it is used below.
        auto next = steps.end();
        for (auto it = steps.begin(); it != steps.end(); ++it) {
            if (known.Contains(InputsOf(**it)) &&
                (next == steps.end() || calculation::IndexOf((*it)->target) < calculation::IndexOf((*next)->target)))
                next = it;
        }
        // The new quantity joins the known ones before the next round, since it may be what allows
        // a step with a smaller index to go next.
        known = known.With((*next)->target);
        route.push_back(*next);
        // Erasing comes last because it invalidates `next`, which the two lines before still read.
        steps.erase(next);
    }
    return route;
}

class Writer {
public:
    // Keeps references only, so the task and the settings must outlive the writer.
    Writer(const Task& task, const TFormatSettings& settings) : task_(task), settings_(settings) {}

    std::string Suffix(Q q) const { return UnitSuffix(task_.unit, calculation::KindOf(q)); }

    // A given value: as typed, without blanks and sign; read exactly as typed.
    Number GivenNumber(const TaskInput& input) const {
        std::string text = input.text;
        // The cast matters: bytes of a UTF-8 character can be negative as plain char and would
        // then count as blanks.
        const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
        while (!text.empty() && blank(text.front()))
            text.erase(text.begin());
        while (!text.empty() && blank(text.back()))
            text.pop_back();
        // The sign goes from the text only, so formulas show the bare size; GivenLine looks at the
        // typed text again to print a minus.
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            text.erase(text.begin());
        if (calculation::KindOf(input.quantity) == QuantityKind::Angle)
            text += "°";
        // Reads the original input, not the trimmed text, to which a degree sign may have been
        // added. A typed number counts as unrounded whenever it can be read.
        const std::optional<Exact> exact = ReadTypedDecimal(input.text, settings_);
        return {text, exact, !exact};
    }

    // A computed value: as the results show it.
    Number ShownNumber(Q q, double value, const std::string& text) const {
        std::string digits = text;
        // Cuts the sign by its length in bytes, which is more than one in UTF-8. The text of an
        // angle must therefore end in "°".
        if (calculation::KindOf(q) == QuantityKind::Angle)
            digits.resize(digits.size() - std::string_view("°").size());
        std::optional<Exact> exact = ReadShownDecimal(digits, settings_);
        // Compares the shown decimal with the value computed: 5 for exactly 5 is not rounded, 4.24
        // for the root of 18 is. This has to happen before `exact` is moved into the result.
        const bool rounded = !exact || !IsExactly(*exact, value);
        return {text, std::move(exact), rounded};
    }

    std::string GivenLine() const {
        std::string line = "Gegeben: ";
        for (const TaskInput* input : {&task_.first, &task_.second}) {
            if (input == &task_.second)
                line += "; ";
            const Number number = GivenNumber(*input);
            const std::string symbol(SymbolOf(input->quantity));
            const std::string size = number.text + Suffix(input->quantity);
            // For a negative input both forms are printed, the value with its minus and then its
            // size in brackets, because the steps go on with the size. A typed "-4" for h in cm
            // becomes "h = −4 cm (Länge 4 cm)".
            if (IsNegative(input->text)) {
                const bool length = calculation::KindOf(input->quantity) == QuantityKind::Length;
                line += symbol + " = −" + size + (length ? " (Länge " : " (Größe ") + size + ")";
            } else {
                line += symbol + " = " + size;
            }
        }
        return line;
    }

    // The formula with symbols, and with the numbers put in. A half stands in brackets in the
    // formula, "(a/2)", and in the numbers only where one is needed: "(3 cm)²" but "3²".
    std::pair<std::string, std::string> Fill(std::string_view formula, const Numbers& x) const {
        // Both texts grow side by side in one pass. Literal characters are copied byte by byte to
        // both, which keeps multi-byte signs such as "√" whole, since "{" cannot occur inside one.
        std::string symbols;
        std::string numbers;
        std::size_t i = 0;
        while (i < formula.size()) {
            if (formula[i] != '{') {
                // The template's own brackets round a half are taken in together with it, so that
                // the numbers can drop them. For a = 6 cm, "({a/2})²" gives "(a/2)²" and "(3
                // cm)²"; copied as literals they would remain around a plain 3 as well.
                const bool halfOpens = formula.substr(i).starts_with("({a/2})") || formula.substr(i).starts_with("({d/2})");
                if (halfOpens) {
                    const Placeholder& p = PlaceholderNamed(formula.substr(i + 2, 3));
                    const std::string text = HalfText(x, p.quantity) + Suffix(p.quantity);
                    symbols.append("(").append(SymbolOf(p.quantity)).append("/2)");
                    numbers.append(NeedsBracket(text) ? Bracketed(text) : text);
                    i += std::string_view("({a/2})").size();
                    continue;
                }
                symbols += formula[i];
                numbers += formula[i];
                ++i;
                continue;
            }
            const std::size_t end = formula.find('}', i);
            const Placeholder& p = PlaceholderNamed(formula.substr(i + 1, end - i - 1));
            i = end + 1;
            symbols.append(SymbolOf(p.quantity));
            if (p.half)
                symbols.append("/2");
            const std::string text = (p.half ? HalfText(x, p.quantity) : x[p.quantity].text) + Suffix(p.quantity);
            // Looks at what follows the closing brace, so `i` must already stand behind it.
            // Brackets are added just before an exponent: "{a}²" gives "(6 cm)²", while "{a} ·
            // {ha}" keeps "6 cm · 5 cm".
            const bool power = formula.substr(i).starts_with("²") || formula.substr(i).starts_with("³") ||
                               formula.substr(i).starts_with("⁴");
            numbers.append(power && NeedsBracket(text) ? Bracketed(text) : text);
        }
        return {symbols, numbers};
    }

    // A number with a unit or an exponent, or a written-out half: "6 cm²" would square only
    // the unit, "1E+20²" only the exponent.
    static bool NeedsBracket(const std::string& text) {
        return text.find(' ') != std::string::npos || text.find('E') != std::string::npos;
    }
    // Built by appending: GCC 12's -Wrestrict misfires on "(" + std::string (bug 105329).
    static std::string Bracketed(std::string text) {
        text.insert(text.begin(), '(');
        text.push_back(')');
        return text;
    }

    std::string HalfText(const Numbers& x, Q q) const {
        const Number& whole = x[q];
        // A number that cannot be read exactly is not halved but written as a division, so that no
        // digits are invented.
        if (!whole.exact)
            return Bracketed(whole.text + " : 2");
        return calculation::MeasureTextFromPlain(PlainTextOf(Half(*whole.exact)), settings_);
    }

    // Whether a step's numbers as shown give its result exactly: none of them rounded, the
    // result readable, and the recipe's check passed.
    static bool Exactly(const Recipe& recipe, const Numbers& x, const Number& result) {
        // The result's own `rounded` flag is deliberately not asked: 3 · √2 = 4.24 still gets "=",
        // as 4.24 is the correct rounding. A later step that puts in this 4.24 gets "≈" instead.
        if (!recipe.check || !result.exact)
            return false;
        bool plain = true;
        ForEachPlaceholder(recipe.formula, [&](const Placeholder& p) {
            const Number& n = x[p.quantity];
            plain = plain && n.exact && !n.rounded;
        });
        // Must come before the check, which dereferences the exact values of these numbers.
        if (!plain)
            return false;
        try {
            return recipe.check(x, *result.exact);
        } catch (const std::length_error&) {
            // Beyond what the exact numbers hold: not shown as exact.
            return false;
        }
    }

    std::string StepLine(const Recipe& recipe, const Numbers& x, const Number& result) const {
        // Produces, for example, "Grundfläche: G = a² = (6 cm)² = 36 cm²": name, symbol, formula,
        // numbers, result. All inputs of the recipe must be in `x`; the target need not be.
        const auto [symbols, numbers] = Fill(recipe.formula, x);
        std::string line = recipe.name;
        if (recipe.triangle)
            line += std::string(" (") + recipe.triangle + ")";
        const std::string target(SymbolOf(recipe.target));
        line += ": " + target + " = " + symbols + " = " + numbers + (Exactly(recipe, x, result) ? " = " : " ≈ ") +
                WithUnit(recipe.target, result.text, task_.unit);
        return line;
    }

    // The first character that is not blank decides, with the same rule for blanks as GivenNumber.
    // An empty or blank text is not negative.
    static bool IsNegative(std::string_view text) {
        for (char c : text) {
            if (static_cast<unsigned char>(c) > 32)
                return c == '-';
        }
        return false;
    }

private:
    const Task& task_;
    const TFormatSettings& settings_;
};

std::string SoughtLine(QuantitySet sought) {
    std::string line = "Gesucht: ";
    bool first = true;
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
        const Q q = calculation::QuantityAt(i);
        if (!sought.Has(q))
            continue;
        line += (first ? "" : ", ") + std::string(SymbolOf(q));
        first = false;
    }
    return line;
}

// "Die Pyramide ist 4,00 cm hoch. Ihre Oberfläche beträgt 96,00 cm²."
std::string AnswerLine(QuantitySet sought, const std::array<std::string, calculation::kQuantityCount>& texts,
                       LengthUnit unit) {
    std::string line = "Antwort:";
    // True until a sentence has named the pyramid; the later ones refer back to it with "Ihr" or
    // "Ihre".
    bool first = true;
    const auto shown = [&](Q q) {
        return WithUnit(q, texts[(calculation::IndexOf(q))], unit);
    };
    if (sought.Has(Q::h)) {
        line += " Die Pyramide ist " + shown(Q::h) + " hoch.";
        first = false;
    }
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
        const Q q = calculation::QuantityAt(i);
        // The height already has its own sentence in front, whatever its place in the order of
        // quantities.
        if (!sought.Has(q) || q == Q::h)
            continue;
        const std::string withArticle(NameWithArticle(q));
        const std::size_t space = withArticle.find(' ');
        const std::string noun = withArticle.substr(space + 1);
        if (first) {
            line += " " + withArticle + " der Pyramide beträgt " + shown(q) + ".";
            first = false;
        } else {
            // The article gives the gender: "Die Oberfläche" becomes "Ihre Oberfläche", a noun
            // with another article gets "Ihr".
            line += std::string(withArticle.starts_with("Die ") ? " Ihre " : " Ihr ") + noun + " beträgt " + shown(q) +
                    ".";
        }
    }
    return line;
}

} // namespace

std::vector<std::string> TaskWorkedLines(const Task& task,
                                         const std::vector<calculation::PyramidValuesByQuantity>& pyramids,
                                         const std::vector<std::array<std::string, calculation::kQuantityCount>>& texts,
                                         const TFormatSettings& settings, std::vector<WorkedStep>* steps) {
    const Writer writer(task, settings);
    // Has to be called before the line is added, because the current size of `lines` is then the
    // index of the coming line. Notes are appended to `steps` without clearing it; a null pointer
    // means none are wanted.
    const auto noteStep = [&](std::size_t pyramid, Q q, std::size_t line) {
        if (steps)
            steps->push_back({pyramid, q, line});
    };
    const QuantitySet given = QuantitySet().With(task.first.quantity).With(task.second.quantity);
    // Given quantities need no step. If nothing else was asked for, all the remaining ones are
    // worked out.
    QuantitySet sought = task.sought.Without(task.first.quantity).Without(task.second.quantity);
    if (sought.Empty())
        sought = QuantitySet::All().Without(task.first.quantity).Without(task.second.quantity);

    std::vector<std::string> lines = {writer.GivenLine(), SoughtLine(sought)};
    // A numerical solution or a pair with two pyramids finds a first; every other step
    // follows from there.
    const Q firstQ = task.first.quantity;
    const Q secondQ = task.second.quantity;
    const bool numerical = calculation::SolvedNumerically(firstQ, secondQ);
    const bool twoRoots = (firstQ == Q::O && secondQ == Q::V) || (firstQ == Q::V && secondQ == Q::O);
    // The edge counts as known for the search because it gets its own line before the route. For O
    // and V this is essential: no recipe manages with these two alone, so the search would find no
    // way on.
    const QuantitySet start = numerical || twoRoots ? given.With(Q::a) : given;
    // One route serves all pyramids, since it depends on which quantities are known and not on
    // their values.
    const std::vector<const Recipe*> route = Route(start, sought);

    for (std::size_t k = 0; k < pyramids.size(); ++k) {
        const calculation::PyramidValuesByQuantity& values = pyramids[k];
        if (pyramids.size() > 1)
            lines.push_back(std::to_string(k + 1) + ". Lösung");
        // Starts afresh for each pyramid, so that no computed number of the first solution gets
        // into the steps of the second.
        Numbers x;
        for (const TaskInput* input : {&task.first, &task.second})
            x.of[(calculation::IndexOf(input->quantity))] = writer.GivenNumber(*input);
        const auto shown = [&](Q q) {
            const auto i = (calculation::IndexOf(q));
            return writer.ShownNumber(q, values[i], texts[k][i]);
        };
        if (numerical || twoRoots) {
            const Number a = shown(Q::a);
            // Finds the partner of V whichever of the two was typed first.
            const Q other = firstQ == Q::V ? secondQ : firstQ;
            if (numerical) {
                const Number& volume = x[Q::V];
                const Number& known = x[other];
                noteStep(k, Q::a, lines.size());
                lines.push_back("Grundkante (numerisch gelöst aus " + std::string(NumericalEquation(other)) + " mit " +
                                std::string(SymbolOf(other)) + " = " + known.text + writer.Suffix(other) + " und V = " +
                                volume.text + writer.Suffix(Q::V) + "): a ≈ " + a.text + writer.Suffix(Q::a));
            } else {
                // This recipe is not in the table because its sign depends on the pyramid. With O
                // = 96 and V = 48 the inner root is 4608, so a² is (9216 − 4608) : 384 = 12 or
                // (9216 + 4608) : 384 = 36.
                const Recipe root{Q::a, "Grundkante aus O und V", nullptr,
                                  k == 0 ? "√(({O}² − √({O}⁴ − 288 · {O} · {V}²)) : (4 · {O}))"
                                         : "√(({O}² + √({O}⁴ − 288 · {O} · {V}²)) : (4 · {O}))",
                                  [smaller = k == 0 && pyramids.size() > 1](const Numbers& n, const Exact& r) {
                                      // a² is a root of 2O·x² − O²·x + 36V² = 0, which falls
                                      // through the smaller root and rises through the larger.
                                      const Exact O = n.E(Q::O);
                                      const Exact constant = Times(Sq(n.E(Q::V)), 36);
                                      const Exact O2 = Sq(O);
                                      // Compares 2 · O · x² + 36 · V² with O² · x for x = v²,
                                      // which gives the sign of the quadratic without forming a
                                      // negative number.
                                      const auto sign = [&](const Exact& v) {
                                          const Exact x2 = Sq(v);
                                          return (Times(O * Sq(x2), 2) + constant) <=> O2 * x2;
                                      };
                                      const RoundingInterval interval = RoundingIntervalOf(r);
                                      const auto above = sign(interval.upper);
                                      // Without a lower end the sign is set to the one expected
                                      // there, so the upper end alone decides.
                                      const auto below = interval.lower ? sign(*interval.lower)
                                                                        : (smaller ? std::strong_ordering::greater
                                                                                   : std::strong_ordering::less);
                                      // Zero is allowed at the lower end but not at the upper one,
                                      // which matches rounding half up. For a² = 12 and a shown as
                                      // 3.46 the ends 3.455 and 3.465 have squares of about 11.94
                                      // and 12.01, so the sign changes from plus to minus between
                                      // them.
                                      if (smaller)
                                          return below >= 0 && above < 0;
                                      return below <= 0 && above > 0;
                                  }};
                noteStep(k, Q::a, lines.size());
                lines.push_back(writer.StepLine(root, x, a));
            }
            // Stored now because the route was searched with a as known, and its steps may read it
            // at once.
            x.of[(calculation::IndexOf(Q::a))] = a;
        }
        for (const Recipe* recipe : route) {
            const Number result = shown(recipe->target);
            noteStep(k, recipe->target, lines.size());
            lines.push_back(writer.StepLine(*recipe, x, result));
            // Stored after the line is written, with the text as shown and its `rounded` flag.
            // Later steps thus put in the same digits the reader sees, and choose "=" or "≈"
            // accordingly.
            x.of[(calculation::IndexOf(recipe->target))] = result;
        }
        lines.push_back(AnswerLine(sought, texts[k], task.unit));
    }
    return lines;
}

} // namespace shell
