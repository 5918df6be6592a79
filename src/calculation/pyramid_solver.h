// SPDX-License-Identifier: MIT
// A right square pyramid from any two of its quantities.
#pragma once

#include "calculation/pyramid_quantity.h"

#include <string>
#include <vector>

namespace calculation {

// A given value as StrToFloat read it. A negative length, area or volume counts by its size,
// as the base-area command takes a negative edge; angles are in degrees.
struct GivenValue {
    Quantity quantity;
    double value;
};

enum class SolveOutcome : std::uint8_t {
    Pyramids,   // one or two pyramids
    NoPyramid,  // the values contradict each other, or one of them is out of its range
    Dependent,  // the two fix the same thing, a third kind of quantity is missing
    OutOfRange, // a result leaves the range of double precision
};

// How a refused value relates to its bound.
enum class BoundRelation : std::uint8_t {
    Positive,    // must be greater than 0
    OpenAngle,   // must lie strictly between 0° and 90°
    Above,       // must be greater (longer) than the bound
    Below,       // must be smaller (shorter) than the bound
    AtMost,      // may be at most the bound
};

// Why the values admit no pyramid: `quantity` must stand in `relation` to the bound,
// `boundName` (German, with its formula: "die halbe Diagonale d/2") of value `bound`, which
// has the kind `boundKind` (for its unit).
struct Refusal {
    Quantity quantity = Quantity::a;
    BoundRelation relation = BoundRelation::Positive;
    std::string boundName;
    double bound = 0;
    QuantityKind boundKind = QuantityKind::Length;
};

// Two given quantities that fix only one thing: what they fix and what kind of quantity is
// missing, both in German.
struct Dependence {
    std::string fixes;   // "nur die Grundfläche"
    std::string missing; // "eine Angabe zur Höhe"
};

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::Pyramids;
    // One or two, the one with the shorter base edge first. Each value is computed from the
    // given ones without rounding between; the given ones stand as given (by their size).
    std::vector<PyramidValuesByQuantity> pyramids;
    Refusal refusal;       // NoPyramid
    Dependence dependence; // Dependent
    Quantity overflowing = Quantity::a; // OutOfRange: the first quantity that left the range
    bool tooSmall = false;               // OutOfRange: it vanished rather than overflowed
};

// Whether the pair is solved by a numerical method (no closed form in roots exists).
bool SolvedNumerically(Quantity first, Quantity second);

// The two quantities must differ. Never throws for finite values; gives no NaN or infinity.
SolveResult SolvePyramid(GivenValue first, GivenValue second);

} // namespace calculation
