// SPDX-License-Identifier: MIT
#include "properties/reference_comparison.h"

#include "shell/quantity_texts.h"

#include <cctype>
#include <cmath>

namespace properties {
namespace {

using shell::TaskOutcome;

// Judges an answer by a reference for the same task and returns the complaint as text, empty when
// there is none. CompareWithReference first passes the answer's texts through ShowsNoNumber, then
// lets the reference's outcome decide which outcomes it accepts. Only a solved answer with as many
// pyramids as the reference expects goes on to Texts, which compares them text by text and counts
// the near misses. BeyondTheScan excuses a solution the reference could not have found, and the
// NameOf overloads word the two outcomes in a complaint.
const char* NameOf(TaskOutcome outcome) {
    switch (outcome) {
    case TaskOutcome::Solved:
        return "solved";
    case TaskOutcome::NoPyramid:
        return "no pyramid";
    case TaskOutcome::Dependent:
        return "dependent";
    case TaskOutcome::OutOfRange:
        return "out of range";
    case TaskOutcome::NotANumber:
        return "not a number";
    default:
        return "same quantity";
    }
}

const char* NameOf(ReferenceOutcome outcome) {
    switch (outcome) {
    case ReferenceOutcome::Pyramids:
        return "pyramids";
    case ReferenceOutcome::NoPyramid:
        return "no pyramid";
    case ReferenceOutcome::Dependent:
        return "dependent";
    default:
        return "out of range";
    }
}

// Pairs pyramids by position, the k-th of the answer with the k-th of the reference; the caller
// compares the two sizes first, so k is valid in both. Differences are gathered rather than
// stopping at the first.
std::string Texts(const Reference& reference, const shell::TaskAnswer& answer, std::size_t k,
                  ComparisonCounts& counts, bool strictHalves) {
    std::string problem;
    const ReferencePyramid& expected = reference.pyramids[k];
    for (std::size_t index = 0; index < calculation::kQuantityCount; ++index) {
        const std::string& shown = answer.texts[k][index];
        const ReferenceText& right = expected.texts[index];
        if (shown == right.text)
            continue;
        // An empty neighbour means that no second text is accepted. With strictHalves other
        // neighbours still pass; only those marked as exact halves fall through to the complaint.
        if (!right.neighbour.empty() && shown == right.neighbour && !(strictHalves && right.exactHalf)) {
            ++counts.neighbours;
            counts.exactHalves += right.exactHalf ? 1 : 0;
            continue;
        }
        problem += "pyramid " + std::to_string(k + 1) + ": " + std::string(shell::AsciiNameOf(calculation::QuantityAt(index))) +
                   " shows " + shown + ", expected " + right.text +
                   (right.neighbour.empty() || (strictHalves && right.exactHalf) ? "" : " or " + right.neighbour) +
                   (right.exactHalf ? " (an exact binary half)" : "") + "; ";
    }
    return problem;
}

// A pyramid so flat or so pointed (2h/a beyond e^±38) that the reference's scan does not
// reach it.
bool BeyondTheScan(const shell::TaskAnswer& answer) {
    for (const calculation::PyramidValuesByQuantity& pyramid : answer.pyramids) {
        // The logarithm treats flat and pointed alike: a = 2, h = 1 gives 0, and a ratio and its
        // inverse differ only in the sign, which fabs drops.
        const double shape = std::log(2 * pyramid[calculation::IndexOf(calculation::Quantity::h)] /
                                      pyramid[calculation::IndexOf(calculation::Quantity::a)]);
        if (std::fabs(shape) > 38)
            return true;
    }
    return false;
}

} // namespace

bool ShowsNoNumber(const std::string& text) {
    if (text.empty() || text[0] == '-' || !std::isdigit(static_cast<unsigned char>(text[0])))
        return true;
    // Finds the letters of NaN and infinity behind a leading digit; the "E" of an exponent passes.
    for (char c : text)
        if (c == 'n' || c == 'N' || c == 'i' || c == 'I')
            return true;
    return false;
}

std::string CompareWithReference(const Reference& reference, const shell::TaskAnswer& answer,
                                 ComparisonCounts* counts, bool strictHalves) {
    for (const shell::ValueTexts& texts : answer.texts)
        for (const std::string& text : texts)
            if (ShowsNoNumber(text))
                return "a text that is no number: " + text;
    const bool solved = answer.outcome == TaskOutcome::Solved;
    const std::string outcomes =
        std::string("outcome ") + NameOf(answer.outcome) + ", expected " + NameOf(reference.outcome);
    switch (reference.outcome) {
    case ReferenceOutcome::Dependent:
        return answer.outcome == TaskOutcome::Dependent ? "" : outcomes;
    case ReferenceOutcome::OutOfRange:
        // A value at the end of the double range: either answer may be right.
        return solved || answer.outcome == TaskOutcome::OutOfRange ? "" : outcomes;
    case ReferenceOutcome::NoPyramid:
        // A solved answer accepted here is not compared any further, since the reference has no
        // pyramid to hold against it.
        if (answer.outcome == TaskOutcome::NoPyramid || (reference.countUndecided && solved) ||
            (solved && BeyondTheScan(answer)))
            return "";
        return outcomes + ": " + answer.message;
    default:
        break;
    }
    if (!solved)
        return reference.countUndecided && answer.outcome == TaskOutcome::NoPyramid ? "" : outcomes + ": " + answer.message;
    // With an undecided count a different number of pyramids passes without a look at the texts;
    // equal numbers are still compared.
    if (answer.pyramids.size() != reference.pyramids.size())
        return reference.countUndecided ? ""
                                        : std::to_string(answer.pyramids.size()) + " pyramids, expected " +
                                              std::to_string(reference.pyramids.size());
    std::string problem;
    // Collected locally because the caller may pass no counts. They are added to the caller's, not
    // assigned, so one object can sum over many calls.
    ComparisonCounts found;
    for (std::size_t k = 0; k < answer.pyramids.size(); ++k)
        problem += Texts(reference, answer, k, found, strictHalves);
    if (counts) {
        counts->neighbours += found.neighbours;
        counts->exactHalves += found.exactHalves;
    }
    return problem;
}

} // namespace properties
