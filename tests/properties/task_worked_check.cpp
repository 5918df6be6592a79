// SPDX-License-Identifier: MIT
// Each line is read left to right: a step is "Name: X = formula = numbers = result" (or "≈"),
// its formula and its numbers are parsed by one grammar into two trees that must have the same
// shape, a symbol of the one facing a number of the other; the numbers' tree is then computed
// exactly. A comparison of an expression with one square root against a rational is decided
// by moving the rational parts to the other side and squaring, so nothing is approximated.
#include "properties/task_worked_check.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace properties {
namespace {

using calculation::Quantity;
using Q = Quantity;
// Checks the written-out solution of a task and reports the first fault as text.
// CheckTaskWorkedSolution runs a Checker, which takes the given line, the sought line and then the
// steps and answer line of each pyramid, in that order. A formula step passes through Parser twice
// and through Align, and Result then enters its number in the map of known numbers that later
// steps draw on. A step ending in "=" must also satisfy RoundsTo, which rests on Compare and
// Rational. A fault at any depth is thrown as Failure and turned into the returned text at the
// outermost function.
constexpr std::size_t kCount = calculation::kQuantityCount;

// A type of its own, so that the outermost function turns only the checks' own complaints into
// text and lets other exceptions through.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The symbols as a schoolbook writes them, longest first where one begins another.
const std::array<std::pair<std::string_view, Q>, kCount> kSymbols = {{
    {"hₐ", Q::ha}, {"a", Q::a}, {"h", Q::h}, {"s", Q::s}, {"d", Q::d}, {"G", Q::G}, {"S", Q::S},
    {"M", Q::M}, {"O", Q::O}, {"V", Q::V}, {"α", Q::alpha}, {"β", Q::beta}, {"γ", Q::gamma},
}};

// Matches the whole text, unlike the parser, which looks for a symbol at the start of what is
// left. An unknown name gives nullopt, and the callers word the complaint.
std::optional<Q> SymbolNamed(std::string_view text) {
    for (const auto& [name, q] : kSymbols)
        if (name == text)
            return q;
    return std::nullopt;
}

std::string_view SymbolText(Q q) {
    for (const auto& [name, quantity] : kSymbols)
        if (quantity == q)
            return name;
    return "?";
}

bool IsAngle(Q q) {
    return q == Q::alpha || q == Q::beta || q == Q::gamma;
}

// A number as written: all its digits as one integer and the power of ten of the last.
struct Written {
    mpz_class digits;
    long lastPower = 0;
    // Gives the exact fraction: digits 1234 with lastPower -2 become 1234/100, kept as 617/50. The
    // power is made positive first because mpz_ui_pow_ui takes an unsigned exponent.
    mpq_class Value() const {
        mpz_class scale;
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An empty part never matches. An empty separator would otherwise match everywhere and take no
// characters.
bool StartsWith(std::string_view text, std::string_view part) {
    return !part.empty() && text.substr(0, part.size()) == part;
}

// Reads a number at the start of `text`: digits with thousands and decimal separators (under
// equal separators the last one is the decimal one), an exponent "E+40", "e-5"; the unit after
// it (" cm²") and an angle's "°" are passed over. Returns the characters taken, 0 if none.
std::size_t ReadNumber(std::string_view text, const calculation::TFormatSettings& settings, Written& out,
                       std::string& shown) {
    const std::string& decimal = settings.DecimalSeparator;
    const std::string& thousands = settings.ThousandSeparator;
    // A thousands separator of a single NUL stands for no grouping, so it is never looked for in
    // the text.
    const bool grouped = !(thousands.size() == 1 && thousands[0] == '\0');
    std::size_t i = 0;
    std::string digits;
    // Grows in step with separatorIsDecimal, one entry per separator passed. With "1.234,50" the
    // counts are 1 and 4.
    std::vector<std::size_t> separatorsAt; // digit counts before each separator
    std::vector<bool> separatorIsDecimal;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (IsDigit(rest[0])) {
            digits += rest[0];
            ++i;
            continue;
        }
        std::size_t taken = 0;
        bool isDecimal = false;
        // A separator inside the number counts only with a digit behind it, so punctuation after a
        // number is not swallowed. The decimal one is tried first; when both separators are equal,
        // all of them are therefore marked decimal and sorted out after the loop.
        if (!digits.empty() && StartsWith(rest, decimal) && rest.size() > decimal.size() &&
            IsDigit(rest[decimal.size()])) {
            taken = decimal.size();
            isDecimal = true;
        } else if (grouped && !digits.empty() && StartsWith(rest, thousands) && rest.size() > thousands.size() &&
                   IsDigit(rest[thousands.size()])) {
            taken = thousands.size();
        }
        // A typed value may begin or end with its decimal separator (",5", "5,").
        if (taken == 0 && StartsWith(rest, decimal) && !digits.empty() &&
            std::find(separatorIsDecimal.begin(), separatorIsDecimal.end(), true) == separatorIsDecimal.end()) {
            i += decimal.size();
            break;
        }
        // Recorded with a digit count of 0, so ",5" gets 1 - 0 = 1 decimal and the value 5/10.
        if (taken == 0 && digits.empty() && StartsWith(rest, decimal) && rest.size() > decimal.size() &&
            IsDigit(rest[decimal.size()])) {
            taken = decimal.size();
            isDecimal = true;
        }
        if (taken == 0)
            break;
        separatorsAt.push_back(digits.size());
        separatorIsDecimal.push_back(isDecimal);
        i += taken;
    }
    if (digits.empty())
        return 0;
    long decimals = 0;
    // With equal separators only the last can be the decimal one: "1.234.50" has six digits and
    // its last separator after four, which leaves two decimals. A lone separator is read as
    // decimal too.
    if (decimal == thousands) {
        if (!separatorsAt.empty())
            decimals = static_cast<long>(digits.size() - separatorsAt.back());
    } else {
        int decimalSeparators = 0;
        for (std::size_t k = 0; k < separatorsAt.size(); ++k) {
            if (separatorIsDecimal[k]) {
                ++decimalSeparators;
                decimals = static_cast<long>(digits.size() - separatorsAt[k]);
            } else if (decimalSeparators > 0) {
                // Grouping belongs to the integer digits, so a thousands separator after the
                // decimal one is refused rather than skipped. The size of the groups is not
                // checked.
                throw Failure("a thousands separator among the decimals: " + std::string(text.substr(0, i)));
            }
        }
        if (decimalSeparators > 1)
            throw Failure("two decimal separators: " + std::string(text.substr(0, i)));
    }
    long power = 0;
    // At least one character must follow the letter. If no digit comes after it and its sign, i
    // stays put and the "E" is left for the caller, who cannot read it as part of a number.
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        const bool negative = text[j] == '-';
        if (text[j] == '+' || text[j] == '-')
            ++j;
        std::string exponent;
        bool digit = false;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            digit = true;
            // Leading zeros are dropped, so the length test below measures the size of the
            // exponent and not the way it was typed.
            if (!exponent.empty() || text[j] != '0')
                exponent += text[j];
        }
        // A finite number typed in up to 255 characters has an exponent of a few digits
        // once its leading zeros are gone ("23e0000000000000001").
        if (exponent.size() > 9)
            throw Failure("an exponent beyond any double: " + std::string(text.substr(0, j)));
        if (digit) {
            // An empty string here means that the exponent was all zeros. At most nine digits
            // remain otherwise, which fit even a 32-bit long.
            power = exponent.empty() ? 0 : std::stol(exponent) * (negative ? -1 : 1);
            i = j;
        }
    }
    // Taken before "°" and the unit are passed over, so that the text can be compared with other
    // places that write the same number without them.
    shown = std::string(text.substr(0, i));
    if (StartsWith(text.substr(i), "°"))
        i += std::string_view("°").size();
    // The bare " m" must come last: tried first, it would match the start of " mm" and leave an
    // "m" behind.
    for (std::string_view unit : {" mm", " cm", " dm", " m"}) {
        if (!StartsWith(text.substr(i), unit))
            continue;
        i += unit.size();
        for (std::string_view power2 : {"²", "³"})
            if (StartsWith(text.substr(i), power2))
                i += power2.size();
        break;
    }
    // Base 10 is spelled out because GMP would otherwise guess it from the prefix: "0,50" leaves
    // the digits "050", which would be read as octal. The exponent and the decimals combine into
    // one power, so "1,500E+3" is 1500 with power 3 - 3 = 0.
    out = {mpz_class(digits, 10), power - decimals};
    return i;
}

// One number read whole from a text, units and "°" passed over.
Written WholeNumber(std::string_view text, const calculation::TFormatSettings& settings, std::string& shown) {
    Written number;
    if (ReadNumber(text, settings, number, shown) != text.size())
        throw Failure("not a number: " + std::string(text));
    return number;
}

// The grammar's tree.
struct Node {
    // Half is the single unit "a/2" or "d/2" of a formula. It arises only when symbols are read;
    // in the numbers' tree its counterpart is a Number or a Div.
    enum Kind { Number, Symbol, Half, Add, Sub, Mul, Div, Pow, Root, CubeRoot, Function } kind = Number;
    mpq_class value;        // Number
    std::string text;       // Number: as written; Function: its name
    Q quantity = Q::a;      // Symbol, Half
    int power = 0;          // Pow
    // Operands in reading order, left before right; roots, powers and functions have one child,
    // numbers and symbols none.
    std::vector<std::unique_ptr<Node>> children;
};
using NodePtr = std::unique_ptr<Node>;

NodePtr Make(Node::Kind kind) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    return node;
}

NodePtr Binary(Node::Kind kind, NodePtr left, NodePtr right) {
    NodePtr node = Make(kind);
    node->children.push_back(std::move(left));
    node->children.push_back(std::move(right));
    return node;
}

// A recursive descent over the text, blanks between tokens passed over.
class Parser {
public:
    // The flag chooses what a leaf may be: symbols and whole-number constants for a formula,
    // formatted numbers for the numbers' side. The text and the settings are only referred to and
    // must outlive the parser.
    Parser(std::string_view text, bool symbols, const calculation::TFormatSettings& settings)
        : text_(text), symbols_(symbols), settings_(settings) {}

    // Whatever remains after the longest sum is an error, so a formula with a stray character is
    // not accepted by its readable beginning.
    NodePtr Whole() {
        NodePtr node = Sum();
        Blanks();
        if (!text_.empty())
            throw Failure("cannot read the formula from: " + std::string(text_));
        return node;
    }

private:
    void Blanks() {
        while (!text_.empty() && text_[0] == ' ')
            text_.remove_prefix(1);
    }
    // Removes the token only on a match, but the blanks before it in either case. Callers can
    // therefore try one token after another.
    bool Take(std::string_view token) {
        Blanks();
        if (!StartsWith(text_, token))
            return false;
        text_.remove_prefix(token.size());
        return true;
    }
    // Builds to the left: 9 − 4 − 3 becomes (9 − 4) − 3 = 2. The minus is the typographic "−"; an
    // ASCII hyphen is not taken as an operator.
    NodePtr Sum() {
        NodePtr left = Product();
        for (;;) {
            if (Take("+"))
                left = Binary(Node::Add, std::move(left), Product());
            else if (Take("−"))
                left = Binary(Node::Sub, std::move(left), Product());
            else
                return left;
        }
    }
    // Multiplication and division share one rank and group to the left, so 12 : 3 · 2 is (12 : 3)
    // · 2 = 8. Both ":" and "/" make a Div, so the two trees may differ in which of them they use.
    NodePtr Product() {
        NodePtr left = Unary();
        for (;;) {
            if (Take("·"))
                left = Binary(Node::Mul, std::move(left), Unary());
            else if (Take(":") || Take("/"))
                left = Binary(Node::Div, std::move(left), Unary());
            else
                return left;
        }
    }
    // A root or function takes just the next factor with its powers: √x² is the root of x², while
    // √x · y is (√x) · y. Calling itself for the operand allows a root or function directly inside
    // another.
    NodePtr Unary() {
        for (auto [token, kind] : {std::pair{"√", Node::Root}, std::pair{"∛", Node::CubeRoot}}) {
            if (Take(token)) {
                NodePtr node = Make(kind);
                node->children.push_back(Unary());
                return node;
            }
        }
        for (std::string_view name : {"arctan", "arccos", "tan", "sin", "cos"}) {
            if (Take(name)) {
                NodePtr node = Make(Node::Function);
                node->text = name;
                node->children.push_back(Unary());
                return node;
            }
        }
        return Powers();
    }
    // Each exponent sign wraps what was read so far, so x²³ is (x²)³. A bracket counts as one
    // primary, which lets a whole sum be raised.
    NodePtr Powers() {
        NodePtr node = Primary();
        for (;;) {
            int power = 0;
            if (Take("²"))
                power = 2;
            else if (Take("³"))
                power = 3;
            else if (Take("⁴"))
                power = 4;
            else
                return node;
            NodePtr raised = Make(Node::Pow);
            raised->power = power;
            raised->children.push_back(std::move(node));
            node = std::move(raised);
        }
    }
    // The fraction must come in lowest terms, since mpq_class does not reduce it here and GMP
    // relies on that. The text holds only the numerator; ½ and ⅓ both carry "1" and are told apart
    // by their value.
    NodePtr Constant(long numerator, long denominator) {
        NodePtr node = Make(Node::Number);
        node->value = mpq_class(numerator, denominator);
        node->text = std::to_string(numerator);
        return node;
    }
    NodePtr Primary() {
        // Brackets leave no node of their own. They shape the tree only through the grouping, so
        // superfluous ones do not disturb Align.
        if (Take("(")) {
            NodePtr inner = Sum();
            if (!Take(")"))
                throw Failure("a bracket not closed before: " + std::string(text_));
            return inner;
        }
        // Tried before the two modes part, so these fractions give the same node in the formula
        // and in the numbers.
        if (Take("½"))
            return Constant(1, 2);
        if (Take("⅓"))
            return Constant(1, 3);
        Blanks();
        if (symbols_) {
            // The formulas' own constants are small whole numbers.
            if (!text_.empty() && IsDigit(text_[0])) {
                std::size_t n = 0;
                while (n < text_.size() && IsDigit(text_[n]))
                    ++n;
                NodePtr node = Constant(std::stol(std::string(text_.substr(0, n))), 1);
                text_.remove_prefix(n);
                return node;
            }
            for (const auto& [name, q] : kSymbols) {
                if (!StartsWith(text_, name))
                    continue;
                text_.remove_prefix(name.size());
                // Only the unspaced "a/2" and "d/2" become a Half. Any other quotient stays a Div
                // and must face a Div among the numbers.
                const bool half = (q == Q::a || q == Q::d) && StartsWith(text_, "/2");
                if (half)
                    text_.remove_prefix(2);
                NodePtr node = Make(half ? Node::Half : Node::Symbol);
                node->quantity = q;
                return node;
            }
            throw Failure("no symbol at: " + std::string(text_));
        }
        Written number;
        std::string shown;
        // The unit goes with the number here and does not enter the tree, so units are not
        // compared between the two sides.
        const std::size_t taken = ReadNumber(text_, settings_, number, shown);
        if (taken == 0)
            throw Failure("no number at: " + std::string(text_));
        text_.remove_prefix(taken);
        NodePtr node = Make(Node::Number);
        node->value = number.Value();
        node->text = shown;
        return node;
    }

    std::string_view text_;
    bool symbols_;
    const calculation::TFormatSettings& settings_;
};

// What is known of a quantity: its number as shown and its value.
struct Known {
    // The text is what a symbol's replacement must repeat; the value serves where a half has to be
    // worked out.
    std::string text;
    mpq_class value;
};
using KnownNumbers = std::map<Q, Known>;

// The numbers' tree against the formula's: the same shape, each symbol facing the number shown
// for it (a half facing the exact half of it, as a number or as "(x : 2)").
void Align(const Node& formula, const Node& numbers, const KnownNumbers& known) {
    // The formula's tree leads. A symbol is looked up among the given numbers and the results of
    // earlier steps, so a step that uses a later result fails here.
    if (formula.kind == Node::Symbol || formula.kind == Node::Half) {
        const auto it = known.find(formula.quantity);
        if (it == known.end())
            throw Failure(std::string(SymbolText(formula.quantity)) + " used before it is known");
        if (formula.kind == Node::Symbol) {
            // Compares the writing and not the value: for a result shown as "6,00", a "6" in the
            // next step is refused.
            if (numbers.kind != Node::Number || numbers.text != it->second.text)
                throw Failure(std::string(SymbolText(formula.quantity)) + " put in as another number than " +
                              it->second.text);
            return;
        }
        // For a = 6 the half may stand as "3", compared by value, or as "(6 : 2)", where the 6
        // must be written as known.
        const mpq_class half = it->second.value / 2;
        const bool written = numbers.kind == Node::Number && numbers.value == half;
        const bool asQuotient = numbers.kind == Node::Div && numbers.children[0]->kind == Node::Number &&
                                numbers.children[0]->text == it->second.text &&
                                numbers.children[1]->kind == Node::Number && numbers.children[1]->value == 2;
        if (!written && !asQuotient)
            throw Failure(std::string(SymbolText(formula.quantity)) + "/2 is not the half of " + it->second.text);
        return;
    }
    // Away from the symbols both trees must agree in kind, power and text. The value is compared
    // as well because a fraction's text does not show its denominator.
    if (formula.kind != numbers.kind || formula.power != numbers.power || formula.text != numbers.text ||
        formula.children.size() != numbers.children.size() ||
        (formula.kind == Node::Number && formula.value != numbers.value))
        throw Failure("the numbers do not follow the formula");
    for (std::size_t i = 0; i < formula.children.size(); ++i)
        Align(*formula.children[i], *numbers.children[i], known);
}

// Gives 3/2 for 9/4 and nothing for 2. Testing numerator and denominator separately is valid only
// in lowest terms: 8/2 would fail although its value 4 is a square.
std::optional<mpq_class> ExactRoot(const mpq_class& x) {
    if (sgn(x) < 0)
        throw Failure("the root of a negative number");
    const mpz_class num = x.get_num();
    const mpz_class den = x.get_den();
    if (!mpz_perfect_square_p(num.get_mpz_t()) || !mpz_perfect_square_p(den.get_mpz_t()))
        return std::nullopt;
    mpq_class root(sqrt(num), sqrt(den));
    root.canonicalize();
    return root;
}

// The value where it is rational (the root of a square included).
std::optional<mpq_class> Rational(const Node& node) {
    switch (node.kind) {
    case Node::Number:
        return node.value;
    case Node::Root: {
        const std::optional<mpq_class> inside = Rational(*node.children[0]);
        // An irrational root is no failure, only a missing value; Compare then goes on with the
        // tree itself.
        return inside ? ExactRoot(*inside) : std::nullopt;
    }
    case Node::Pow: {
        const std::optional<mpq_class> base = Rational(*node.children[0]);
        if (!base)
            return std::nullopt;
        mpq_class result = 1;
        for (int i = 0; i < node.power; ++i)
            result *= *base;
        return result;
    }
    case Node::Add:
    case Node::Sub:
    case Node::Mul:
    case Node::Div: {
        const std::optional<mpq_class> left = Rational(*node.children[0]);
        const std::optional<mpq_class> right = Rational(*node.children[1]);
        // One irrational operand is enough to give up, even where the whole would be rational, as
        // in √2 · √2. Compare refuses such a pair of roots.
        if (!left || !right)
            return std::nullopt;
        if (node.kind == Node::Add)
            return mpq_class(*left + *right);
        if (node.kind == Node::Sub)
            return mpq_class(*left - *right);
        if (node.kind == Node::Mul)
            return mpq_class(*left * *right);
        if (sgn(*right) == 0)
            throw Failure("a division by 0");
        return mpq_class(*left / *right);
    }
    default:
        throw Failure("a formula with an angle function or a cube root, which no exact check takes");
    }
}

int SignOf(const mpq_class& x) {
    return sgn(x) > 0 ? 1 : (sgn(x) < 0 ? -1 : 0);
}

// The sign of node − c, exactly: the rational side moved over, a root squared away.
int Compare(const Node& node, const mpq_class& c) {
    // From here on the node has an irrational part, so it has children: a number would have
    // returned above, and other leaves throw in Rational.
    if (const std::optional<mpq_class> value = Rational(node))
        return SignOf(*value - c);
    const Node& left = *node.children[0];
    switch (node.kind) {
    case Node::Root:
        if (Compare(left, 0) < 0)
            throw Failure("the root of a negative number");
        // A root lies above any negative c, and for c from 0 upward squaring keeps the order: √2
        // against 3/2 becomes 2 against 9/4, which gives -1.
        return sgn(c) < 0 ? 1 : Compare(left, c * c);
    case Node::Add:
    case Node::Sub:
    case Node::Mul:
    case Node::Div:
        break;
    default:
        throw Failure("a power of a root, which the check does not take");
    }
    const Node& right = *node.children[1];
    // Both sides cannot be rational here, or the node would have been so as well. The left is
    // therefore evaluated only when the right gave no value.
    const std::optional<mpq_class> r = Rational(right);
    const std::optional<mpq_class> l = r ? std::nullopt : Rational(left);
    if (!r && !l)
        throw Failure("two roots in one operation, which the check does not take");
    switch (node.kind) {
    case Node::Add:
        // √2 + 1 against 5/2 becomes √2 against 3/2, hence -1.
        return r ? Compare(left, c - *r) : Compare(right, c - *l);
    case Node::Sub:
        // With the root on the right the order turns round: 5 − √2 against 3 asks for √2 against
        // 2, gets -1 and returns 1.
        return r ? Compare(left, c + *r) : -Compare(right, *l - c);
    case Node::Mul: {
        const mpq_class& factor = r ? *r : *l;
        const Node& other = r ? left : right;
        // The product is 0 whatever the other factor is, and c could not be divided by it below.
        if (sgn(factor) == 0)
            return SignOf(-c);
        // Dividing by a negative factor reverses the order, which its sign puts right.
        return SignOf(factor) * Compare(other, c / factor);
    }
    default: // Div
        if (r) {
            if (sgn(*r) == 0)
                throw Failure("a division by 0");
            return SignOf(*r) * Compare(left, c * *r);
        }
        // l / B − c = (l − c·B) / B
        {
            // The sign of the divisor is needed twice: to refuse 0, and to turn the sign of the
            // numerator l − c·B into that of the quotient.
            const int signB = Compare(right, 0);
            if (signB == 0)
                throw Failure("a division by 0");
            // For c other than 0, l − c·B has the sign of c times that of l/c − B. Take 6 : √2
            // against 4: √2 against 3/2 gives -1, so top is 1 and the quotient is larger. With c =
            // 0 only l counts, and l/c is avoided.
            const int top = sgn(c) == 0 ? SignOf(*l) : -SignOf(c) * Compare(right, *l / c);
            return top * signB;
        }
    }
}

// Whether the exact value of `numbers` rounds half up to `result` at its last digit.
bool RoundsTo(const Node& numbers, const Written& result) {
    // One unit of the last digit shown. For 2,45 it is 1/100, so values from 2.445 up to but not
    // including 2.455 pass; √6 does, since 6 lies between the squares 5.978025 and 6.027025.
    const mpq_class unit = Written{1, result.lastPower}.Value();
    const mpq_class shown = result.Value();
    return Compare(numbers, shown - unit / 2) >= 0 && Compare(numbers, shown + unit / 2) < 0;
}

// Yields at least one part, and empty parts are kept, so callers can rely on the count. The parts
// are views into the text and live no longer than it; the separator must not be empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

std::string Trimmed(std::string text) {
    // The cast keeps bytes of multi-byte characters from counting as blanks where char is signed,
    // since their values would then be negative.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front()))
        text.erase(text.begin());
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    return text;
}

// Serves for one Run: the given and sought quantities gather in its members and are not reset. It
// keeps references only, so task, answer and settings must outlive it.
class Checker {
public:
    Checker(const shell::Task& task, const shell::TaskAnswer& answer, const calculation::TFormatSettings& settings)
        : task_(task), answer_(answer), settings_(settings) {}

    std::size_t ExactSteps() const { return exactSteps_; }

    void Run() {
        const std::vector<std::string>& lines = answer_.workedLines;
        if (lines.size() < 2)
            throw Failure("fewer than two lines");
        // The given line has to come first, because the steps start from the numbers it stores.
        GivenLine(lines[0]);
        SoughtLine(lines[1]);
        std::size_t at = 2;
        for (std::size_t k = 0; k < answer_.pyramids.size(); ++k) {
            // Headings are required only with more than one solution. The line is consumed inside
            // the condition, after the test that there is one.
            if (answer_.pyramids.size() > 1 && (at >= lines.size() || lines[at++] != std::to_string(k + 1) + ". Lösung"))
                throw Failure("no heading for solution " + std::to_string(k + 1));
            // Starts afresh from the given numbers for each pyramid, so a result of the first
            // solution cannot be used, or count as computed twice, in the second.
            KnownNumbers known = given_;
            // Whatever stands before the answer line must be a valid step; there is no way to skip
            // a line.
            for (; at < lines.size() && !StartsWith(lines[at], "Antwort:"); ++at)
                Step(lines[at], k, known);
            if (at == lines.size())
                throw Failure("no answer line");
            ++at;
            for (Q q : sought_)
                if (!known.count(q))
                    throw Failure(std::string(SymbolText(q)) + " sought but never computed");
        }
        if (at != lines.size())
            throw Failure("lines after the last answer");
    }

private:
    // "Gegeben: a = 6; h = −4 (Länge 4)": each given number as typed, by its size.
    void GivenLine(const std::string& line) {
        if (!StartsWith(line, "Gegeben: "))
            throw Failure("no given line: " + line);
        const std::vector<std::string_view> parts = Split(std::string_view(line).substr(9), "; ");
        if (parts.size() != 2)
            throw Failure("not two given values: " + line);
        // The values must appear in the task's own order, first before second.
        const shell::TaskInput* inputs[2] = {&task_.first, &task_.second};
        for (int i = 0; i < 2; ++i) {
            const std::string prefix = std::string(SymbolText(inputs[i]->quantity)) + " = ";
            std::string_view rest = parts[static_cast<std::size_t>(i)];
            if (!StartsWith(rest, prefix))
                throw Failure("given line does not name " + prefix + ": " + line);
            rest.remove_prefix(prefix.size());
            // The user's text has an ASCII sign and perhaps blanks around it, while the line shows
            // "−". The sign is therefore taken off here and checked separately.
            std::string typed = Trimmed(inputs[i]->text);
            const bool negative = !typed.empty() && typed[0] == '-';
            if (!typed.empty() && (typed[0] == '-' || typed[0] == '+'))
                typed.erase(typed.begin());
            if (negative) {
                if (!StartsWith(rest, "−"))
                    throw Failure("a negative given value without its sign: " + line);
                rest.remove_prefix(std::string_view("−").size());
                // For "−4 (Länge 4)" this leaves "4". The remark in the brackets is required to
                // begin but is not read.
                const std::size_t open = rest.find(" (");
                if (open == std::string_view::npos)
                    throw Failure("a negative given value without its size: " + line);
                rest = rest.substr(0, open);
            }
            std::string shown;
            const Written number = WholeNumber(rest, settings_, shown);
            std::string typedShown;
            const Written typedNumber = WholeNumber(typed, settings_, typedShown);
            // Compared by value, as the line may write a number otherwise than it was typed.
            if (number.Value() != typedNumber.Value())
                throw Failure("the given value is not the one typed: " + line);
            // Keeps the writing of this line, which is what the later steps have to repeat.
            given_[inputs[i]->quantity] = {shown, number.Value()};
        }
    }

    void SoughtLine(const std::string& line) {
        using calculation::QuantityAt;
        // A given quantity does not count as sought. If nothing else was asked for, all the
        // remaining quantities are expected.
        calculation::QuantitySet sought =
            task_.sought.Without(task_.first.quantity).Without(task_.second.quantity);
        if (sought.Empty())
            sought = calculation::QuantitySet::All().Without(task_.first.quantity).Without(task_.second.quantity);
        std::string expected = "Gesucht: ";
        for (std::size_t i = 0; i < kCount; ++i) {
            if (!sought.Has(QuantityAt(i)))
                continue;
            // The list being empty marks the first entry, so the comma must be decided before the
            // quantity is added.
            expected += std::string(sought_.empty() ? "" : ", ") + std::string(SymbolText(QuantityAt(i)));
            sought_.push_back(QuantityAt(i));
        }
        if (line != expected)
            throw Failure("sought line " + line + ", expected " + expected);
    }

    // The answer's text of a quantity, without the "°" of an angle.
    std::string AnswerText(std::size_t k, Q q) const {
        std::string text = answer_.texts[k][static_cast<std::size_t>(calculation::IndexOf(q))];
        // "°" takes more than one byte, hence its size and not 1. It is removed because ReadNumber
        // leaves it out of the shown text as well.
        if (IsAngle(q))
            text.resize(text.size() - std::string_view("°").size());
        return text;
    }

    // No formula is evaluated here: the step must name given quantities with their numbers as
    // shown, and its result must agree with the answer.
    void NumericalStep(std::string_view line, std::size_t k, KnownNumbers& known) {
        // "Grundkante (numerisch gelöst aus EQUATION mit X = x und V = v): a ≈ r"
        const std::size_t with = line.rfind(" mit ");
        const std::size_t end = line.rfind("): a ≈ ");
        if (with == std::string_view::npos || end == std::string_view::npos || end < with)
            throw Failure("cannot read the numerical step: " + std::string(line));
        for (std::string_view part : Split(line.substr(with + 5, end - with - 5), " und ")) {
            // Without " = " the quantity stays empty, and the condition below then stops before it
            // uses the position.
            const std::size_t equals = part.find(" = ");
            const std::optional<Q> q = equals == std::string_view::npos ? std::nullopt : SymbolNamed(part.substr(0, equals));
            std::string shown;
            if (!q || !given_.count(*q) ||
                (WholeNumber(part.substr(equals + 3), settings_, shown), shown != given_.at(*q).text))
                throw Failure("the numerical step names another given value: " + std::string(part));
        }
        Result(line.substr(end + std::string_view("): a ≈ ").size()), Q::a, k, known);
    }

    // Both kinds of step end here. The number must be written as in the answer's texts, and only
    // then does it become available to later steps.
    const Written Result(std::string_view text, Q target, std::size_t k, KnownNumbers& known) {
        std::string shown;
        const Written result = WholeNumber(text, settings_, shown);
        if (shown != AnswerText(k, target))
            throw Failure(std::string(SymbolText(target)) + " = " + shown + " in the steps, " + AnswerText(k, target) +
                          " in the results");
        // The map also holds the given numbers, so a step that works out a given quantity is
        // refused too.
        if (known.count(target))
            throw Failure(std::string(SymbolText(target)) + " computed twice or given");
        known[target] = {shown, result.Value()};
        return result;
    }

    void Step(const std::string& line, std::size_t k, KnownNumbers& known) {
        if (StartsWith(line, "Grundkante (numerisch gelöst aus ")) {
            NumericalStep(line, k, known);
            return;
        }
        // The first colon with a blank ends the label; division signs in the formula come later
        // and stay in the body.
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos)
            throw Failure("cannot read the step: " + line);
        std::string_view body = std::string_view(line).substr(colon + 2);
        // A volume in dm³ stands in litres beside it: "… = 48,00 dm³ = 48,00 l".
        if (body.size() > 2 && body.substr(body.size() - 2) == " l") {
            const std::size_t litres = body.rfind(" = ");
            // The 5 stands for the " = " before the number and the " l" after it. From "48,00 dm³
            // = 48,00 l" this takes "48,00", and the body is then cut back to "48,00 dm³".
            const std::string_view number = body.substr(litres + 3, body.size() - litres - 5);
            body = body.substr(0, litres);
            const std::string cubic = std::string(number) + " dm³";
            if (body.size() < cubic.size() || body.substr(body.size() - cubic.size()) != cubic)
                throw Failure("the litres are not the dm³: " + line);
        }
        // Whichever sign comes last stands before the result and decides whether the step claims
        // to be exact.
        const std::size_t equalsAt = body.rfind(" = ");
        const std::size_t aboutAt = body.rfind(" ≈ ");
        const bool exact = equalsAt != std::string_view::npos &&
                           (aboutAt == std::string_view::npos || equalsAt > aboutAt);
        const std::size_t last = exact ? equalsAt : aboutAt;
        // What precedes the result must be exactly the symbol, the formula and the numbers.
        const std::vector<std::string_view> sides = Split(body.substr(0, last), " = ");
        if (last == std::string_view::npos || sides.size() != 3)
            throw Failure("cannot read the step: " + line);
        const std::optional<Q> target = SymbolNamed(sides[0]);
        if (!target)
            throw Failure("no quantity before the formula: " + line);
        const std::string_view resultText = body.substr(last + (exact ? 3 : std::string_view(" ≈ ").size()));
        // A fault found by the parsers, Align or Result is thrown again with the whole line added,
        // as their messages name only a fragment.
        try {
            const NodePtr formula = Parser(sides[1], true, settings_).Whole();
            const NodePtr numbers = Parser(sides[2], false, settings_).Whole();
            Align(*formula, *numbers, known);
            // Comes after Align, so the target is not yet known while its own formula is checked
            // and cannot appear in it.
            const Written result = Result(resultText, *target, k, known);
            // Only "=" calls for the exact computation. After "≈" the check ends with the form of
            // the step and the agreement with the answer, so angle functions and cube roots are
            // allowed there.
            if (exact && !RoundsTo(*numbers, result))
                throw Failure("the numbers do not round to the result");
            exactSteps_ += exact ? 1 : 0;
        } catch (const Failure& failure) {
            if (exact || std::string_view(failure.what()).find("numbers do not round") == std::string_view::npos)
                throw Failure(std::string(failure.what()) + " in: " + line);
        }
    }

    const shell::Task& task_;
    const shell::TaskAnswer& answer_;
    const calculation::TFormatSettings& settings_;
    std::size_t exactSteps_ = 0;
    // Filled by GivenLine under the quantities' names and copied at the start of each solution.
    KnownNumbers given_;
    std::vector<Q> sought_;
};

} // namespace

std::string CheckTaskWorkedSolution(const shell::Task& task, const shell::TaskAnswer& answer,
                                    const calculation::TFormatSettings& settings, std::size_t* exactSteps) {
    // Without a solution there must be no worked lines at all.
    if (answer.outcome != shell::TaskOutcome::Solved)
        return answer.workedLines.empty() ? "" : "a worked solution without a pyramid";
    try {
        Checker checker(task, answer, settings);
        checker.Run();
        // Added to the caller's number and only after a run without a fault, so a failed solution
        // contributes no steps.
        if (exactSteps)
            *exactSteps += checker.ExactSteps();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return {};
}

} // namespace properties
