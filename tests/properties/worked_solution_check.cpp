// SPDX-License-Identifier: MIT
// Each step's numbers are taken from the text, never from the program's values.
#include "properties/worked_solution_check.h"

#include <gmpxx.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace properties {
namespace {

// Integer and power of ten together keep the written number exact, and lastPower also tells the
// rounding checks how fine a result was written.
struct Shown {
    mpz_class digits;  // all digits written, as one integer
    long lastPower = 0; // power of ten of the last of them
    mpq_class Value() const {
        mpz_class scale;
        // The GMP power function takes an unsigned exponent, so the sign of lastPower decides
        // between dividing and multiplying: 123450 with -2 is 123450/100.
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(lastPower < 0 ? -lastPower : lastPower));
        mpq_class value(digits);
        if (lastPower < 0)
            value /= scale;
        else
            value *= scale;
        value.canonicalize();
        return value;
    }
};

// Thrown by the helpers with the finished message; CheckWorkedSolution catches it and returns that
// text, so the first problem found ends the check.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool StartsWith(std::string_view text, std::string_view part) {
    return !part.empty() && text.substr(0, part.size()) == part;
}

// "1.234,50", "3,240000136E+38", "1,5E-07", "0": digits in groups, a decimal separator,
// an exponent.
Shown ReadNumber(std::string_view text, const calculation::TFormatSettings& settings) {
    const bool grouped = settings.ThousandSeparator != std::string(1, '\0');
    std::string digits;
    long decimals = 0;
    bool fraction = false;
    std::size_t i = 0;
    std::size_t group = 0; // digits since the last separator
    bool sawGroup = false;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest[0] >= '0' && rest[0] <= '9') {
            digits += rest[0];
            decimals += fraction ? 1 : 0;
            ++group;
            ++i;
        } else if (!fraction && StartsWith(rest, settings.DecimalSeparator)) {
            // Once a thousands separator was seen, the group before the decimal separator must be
            // full: "1.23,5" fails with a group of 2.
            if (sawGroup && group != 3)
                throw Failure("badly grouped number: " + std::string(text));
            fraction = true;
            i += settings.DecimalSeparator.size();
        } else if (grouped && !fraction && StartsWith(rest, settings.ThousandSeparator)) {
            // The first separator needs one to three digits before it, each later one exactly
            // three, so "1234.567" is refused.
            if (digits.empty() || (sawGroup ? group != 3 : group > 3))
                throw Failure("badly grouped number: " + std::string(text));
            sawGroup = true;
            group = 0;
            i += settings.ThousandSeparator.size();
        } else {
            break;
        }
    }
    if (digits.empty())
        throw Failure("no number: " + std::string(text));
    long power = 0;
    // Whatever stopped the loop must be a complete exponent up to the end of the text: "E", a sign
    // and at least one digit.
    if (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.size() < 3 || rest[0] != 'E' || (rest[1] != '+' && rest[1] != '-') ||
            rest.substr(2).find_first_not_of("0123456789") != std::string_view::npos)
            throw Failure("no number: " + std::string(text));
        power = std::stol(std::string(rest.substr(2)));
        if (rest[1] == '-')
            power = -power;
    }
    // Decimals lower the power: "1,5E-07" gives the digits 15 and the power -7 - 1 = -8. The
    // explicit base keeps "0,50", collected as "050", from being read as octal.
    return {mpz_class(digits, 10), power - decimals};
}

// Text between `open` and `close` at the ends of `text`, which must be there.
std::string_view Inside(std::string_view text, std::string_view open, std::string_view close) {
    // The length test comes first so that the two ends cannot overlap and the subtraction below
    // cannot wrap. An empty `open` or `close` demands nothing at its end.
    if (text.size() < open.size() + close.size() || text.substr(0, open.size()) != open ||
        text.substr(text.size() - close.size()) != close)
        throw Failure("expected " + std::string(open) + "…" + std::string(close) + " in: " + std::string(text));
    return text.substr(open.size(), text.size() - open.size() - close.size());
}

// The parts are views into the caller's text, which must outlive them. A separator at the very end
// yields an empty last part. The separator must not be empty, or the loop would not advance.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

// A squared number as written: "6²", "(1E+10)²", "(1E-45/2)²" (a halving written out).
mpq_class SquaredValue(std::string_view text, const calculation::TFormatSettings& settings) {
    std::string_view base = Inside(text, "", "²");
    mpq_class value;
    if (StartsWith(base, "(")) {
        base = Inside(base, "(", ")");
        // The halving is done on the exact rational, so "(1E-45/2)²" needs no decimal writing of
        // the half.
        if (base.size() > 2 && base.substr(base.size() - 2) == "/2")
            value = ReadNumber(base.substr(0, base.size() - 2), settings).Value() / 2;
        else
            value = ReadNumber(base, settings).Value();
    } else {
        value = ReadNumber(base, settings).Value();
    }
    return value * value;
}

// round-half-up(value) at the last digit of `shown` is `shown`.
bool Rounds(const mpq_class& value, const Shown& shown) {
    const mpq_class unit = Shown{1, shown.lastPower}.Value();
    // Counts the value in units of the last shown digit and adds a half before cutting: 4.445
    // against "4,45" gives 444.5 + 0.5 = 445, which matches.
    const mpq_class scaled = value / unit + mpq_class(1, 2);
    const mpz_class rounded = scaled.get_num() / scaled.get_den(); // floor, both positive
    return rounded == shown.digits;
}

// round-half-up(sqrt(square)) at the last digit of `shown` is `shown`: compared in squares.
bool RootRounds(const mpq_class& square, const Shown& shown) {
    // Avoids taking an irrational root: for the square 34 and "5,83" the bounds are 5.825² =
    // 33.930625 and 5.835² = 34.047225, and 34 lies between them.
    const mpq_class unit = Shown{1, shown.lastPower}.Value();
    const mpq_class k(shown.digits);
    const mpq_class high = (k + mpq_class(1, 2)) * unit;
    // The upper bound is excluded, because a root exactly on the half rounds up to the next digit.
    if (!(square < high * high))
        return false;
    // A shown zero has no lower bound to test: k - 1/2 would be negative, and its square would
    // wrongly demand a minimum size.
    if (shown.digits == 0)
        return true;
    const mpq_class low = (k - mpq_class(1, 2)) * unit;
    return low * low <= square;
}

struct Step {
    std::string_view numbers;
    bool equal = false;
    std::string_view result;
};

// Takes apart a line such as "Grundfläche: G = a² = 6² = 36,00": the last sign splits off the
// result, and the rest must fall into name, formula and numbers. The returned views point into the
// line.
Step ReadStep(std::string_view line, std::string_view name) {
    if (!StartsWith(line, std::string(name) + ": "))
        throw Failure("expected the step " + std::string(name) + ": " + std::string(line));
    const std::size_t equal = line.rfind(" = ");
    const std::size_t approx = line.rfind(" ≈ ");
    // Whichever sign stands later introduces the result. With neither present, `at` is npos, the
    // whole line goes to Split, and the count of parts fails before `at` is used again.
    const bool isEqual = approx == std::string_view::npos || (equal != std::string_view::npos && equal > approx);
    const std::size_t at = isEqual ? equal : approx;
    // The widths are in bytes, and "≈" takes more than one in UTF-8, so its width is measured
    // instead of written as 3.
    const std::size_t width = isEqual ? 3 : std::string_view(" ≈ ").size();
    const std::vector<std::string_view> head = Split(line.substr(0, at), " = ");
    if (head.size() != 3)
        throw Failure("expected name: formula = numbers: " + std::string(line));
    return {head[2], isEqual, line.substr(at + width)};
}

// "a = 6" or "a = −3 (Länge 3)": the size as written.
std::string_view GivenSize(std::string_view part, std::string_view name) {
    std::string_view value = Inside(part, std::string(name) + " = ", "");
    if (StartsWith(value, "−")) {
        const std::size_t open = value.find(" (Länge ");
        if (open == std::string_view::npos)
            throw Failure("negative length without its size: " + std::string(part));
        const std::string_view size = Inside(value.substr(open), " (Länge ", ")");
        // For a negative length the digits after the minus must equal the size in brackets
        // character for character. The size without the sign is returned, and the later steps must
        // quote it.
        if (value.substr(std::string_view("−").size(), open - std::string_view("−").size()) != size)
            throw Failure("size differs from the length: " + std::string(part));
        return size;
    }
    return value;
}

void Expect(bool condition, const std::string& what) {
    if (!condition)
        throw Failure(what);
}

// Only "=" is a claim that is tested here; a step written with "≈" passes whatever `holds` says.
void CheckEquality(const Step& step, bool holds, std::string_view line) {
    if (step.equal && !holds)
        throw Failure("\"=\" where the numbers shown do not give the result: " + std::string(line));
}

} // namespace

std::string CheckWorkedSolution(std::string_view copyText, const calculation::TFormatSettings& settings) {
    try {
        std::vector<std::string_view> lines = Split(copyText, "\r\n");
        // Seven lines that each end in CR LF split into eight parts, the last one empty; a missing
        // final line end is therefore noticed too.
        Expect(lines.size() == 8 && lines.back().empty(), "expected seven lines ended by CR LF");
        const std::vector<std::string_view> given = Split(Inside(lines[0], "Gegeben: ", ""), "; ");
        Expect(given.size() == 2, "expected two given values: " + std::string(lines[0]));
        const std::string_view a = GivenSize(given[0], "a");
        const std::string_view h = GivenSize(given[1], "h");
        const mpq_class aValue = ReadNumber(a, settings).Value();
        const mpq_class hValue = ReadNumber(h, settings).Value();

        const Step G = ReadStep(lines[1], "Grundfläche");
        const Shown g = ReadNumber(G.result, settings);
        // Quoted numbers are compared as text, so the step must repeat the given value exactly as
        // written. Brackets are accepted too, as in "(1E+10)²".
        Expect(G.numbers == std::string(a) + "²" || G.numbers == "(" + std::string(a) + ")²",
               "the base area's numbers are not a²: " + std::string(lines[1]));
        CheckEquality(G, Rounds(aValue * aValue, g), lines[1]);

        const Step ha = ReadStep(lines[2], "Seitenhöhe");
        const Shown slant = ReadNumber(ha.result, settings);
        const std::vector<std::string_view> terms = Split(Inside(ha.numbers, "√(", ")"), " + ");
        Expect(terms.size() == 2, "expected √(h² + (a/2)²): " + std::string(lines[2]));
        // Compared by value, not as text, since SquaredValue already deals with the optional
        // brackets.
        Expect(SquaredValue(terms[0], settings) == hValue * hValue, "the first term is not h²: " + std::string(lines[2]));
        // With h = 5 and a = 6 the terms are 25 and 9, and the root of 34 must round to the slant
        // height shown.
        CheckEquality(ha, RootRounds(SquaredValue(terms[0], settings) + SquaredValue(terms[1], settings), slant),
                      lines[2]);

        const Step S = ReadStep(lines[3], "Seitenfläche");
        const Shown face = ReadNumber(S.result, settings);
        Expect(S.numbers == "½ · " + std::string(a) + " · " + std::string(ha.result),
               "the face area's numbers are not ½ · a · hₐ: " + std::string(lines[3]));
        // From here on the rounded results shown earlier are carried forward, not exact ones: a =
        // 6 and "5,83" give 6 · 5.83 / 2 = 17.49.
        CheckEquality(S, Rounds(aValue * slant.Value() / 2, face), lines[3]);

        const Step M = ReadStep(lines[4], "Mantelfläche");
        const Shown lateral = ReadNumber(M.result, settings);
        Expect(M.numbers == "4 · " + std::string(S.result), "the lateral area's numbers are not 4 · S");
        // Continues with the face area as shown: 4 · 17.49 = 69.96.
        CheckEquality(M, Rounds(4 * face.Value(), lateral), lines[4]);

        const Step O = ReadStep(lines[5], "Oberfläche");
        Expect(O.numbers == std::string(G.result) + " + " + std::string(M.result),
               "the surface area's numbers are not G + M");
        // Adds the two areas as shown, for example 36 + 69.96 = 105.96.
        CheckEquality(O, Rounds(g.Value() + lateral.Value(), ReadNumber(O.result, settings)), lines[5]);

        const Step V = ReadStep(lines[6], "Volumen");
        Expect(V.numbers == "⅓ · " + std::string(G.result) + " · " + std::string(h),
               "the volume's numbers are not ⅓ · G · h");
        // The volume uses the shown base area and the given height, not the slant height: 36 · 5 /
        // 3 = 60.
        CheckEquality(V, Rounds(g.Value() * hValue / 3, ReadNumber(V.result, settings)), lines[6]);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace properties
