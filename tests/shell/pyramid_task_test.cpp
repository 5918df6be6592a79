// SPDX-License-Identifier: MIT
// A task from its texts: the worked solution a pupil hands in, the messages of every refusal,
// the units, and the command line's answers.
#include "shell/pyramid_task.h"
#include "shell/task_command_line.h"
#include "shell/worked_command.h"

#include "calculation/result_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace shell {
namespace {

using calculation::Quantity;
using calculation::QuantitySet;
using calculation::TFormatSettings;
using Q = Quantity;

// The first text is the decimal separator and the second groups the thousands: the same value
// reads "10.000,00" under kGerman, while kEnglish writes 6 as "6.00". Most tests below use
// kGerman, so their input texts need a decimal comma.
const TFormatSettings kGerman{",", "."};
const TFormatSettings kEnglish{".", ","};
// One comma in both roles: 1522756 becomes "1,522,756,00", where only the last comma separates
// decimals.
const TFormatSettings kSameSeparators{",", ","};

// The order of the two values matters to the caller, because the "Gegeben" line and the refusals
// name them in the order they are given. Without the last two arguments a task has plain numbers
// and asks for every quantity.
Task MakeTask(Q p, std::string pt, Q q, std::string qt, LengthUnit unit = LengthUnit::None,
              QuantitySet sought = QuantitySet::All()) {
    return Task{{p, std::move(pt)}, {q, std::move(qt)}, unit, sought};
}

// The homework: a = 6 cm, V = 48 cm³; find h, hₐ and O. Every "=" here checks by hand:
// 3 · 48 : 36 = 4; √(16 + 9) = 5; 36 + 2 · 6 · 5 = 96.
TEST(WorkedSolution, TheHomeworkTask) {
    // The three sought quantities build on each other: O needs hₐ, and hₐ needs h. Typed numbers
    // go into the formulas as typed ("6 cm"), calculated ones with two decimals ("4,00 cm").
    const TaskAnswer answer = SolveTask(
        MakeTask(Q::a, "6", Q::V, "48", LengthUnit::Centimetre, QuantitySet().With(Q::h).With(Q::ha).With(Q::O)),
        kGerman);
    // ASSERT ends the test on a refusal, whose empty list of lines would only add a second, less
    // telling failure.
    ASSERT_EQ(answer.outcome, TaskOutcome::Solved);
    const std::vector<std::string> expected = {
        "Gegeben: a = 6 cm; V = 48 cm³",
        "Gesucht: h, hₐ, O",
        "Höhe: h = 3 · V : a² = 3 · 48 cm³ : (6 cm)² = 4,00 cm",
        "Seitenhöhe (Stützdreieck h – a/2 – hₐ): hₐ = √(h² + (a/2)²) = √((4,00 cm)² + (3 cm)²) = 5,00 cm",
        "Oberfläche: O = a² + 2 · a · hₐ = (6 cm)² + 2 · 6 cm · 5,00 cm = 96,00 cm²",
        "Antwort: Die Pyramide ist 4,00 cm hoch. Ihre Seitenhöhe beträgt 5,00 cm. Ihre Oberfläche beträgt 96,00 cm².",
    };
    EXPECT_EQ(answer.workedLines, expected);
    // WorkedText joins the lines with "\r\n" and also closes the last one with it, unlike the
    // command line's output, which uses a bare "\n".
    EXPECT_TRUE(answer.WorkedText().starts_with("Gegeben: a = 6 cm; V = 48 cm³\r\nGesucht: h, hₐ, O\r\nHöhe"));
    EXPECT_TRUE(answer.WorkedText().ends_with("96,00 cm².\r\n"));
}

// The steps follow what they need, each quantity once; a rounded number, an angle and a
// numerical solution give "≈".
TEST(WorkedSolution, StepsInOrderAndApproximations) {
    // Only V is sought, but it needs h, so the height gets its own step without appearing under
    // "Gesucht". The volume comes from the unrounded height: the shown 146,35 would give about
    // 2.580.638,33 instead of 2.580.621,65.
    const TaskAnswer cheops = SolveTask(
        MakeTask(Q::a, "230", Q::alpha, "51,84", LengthUnit::Metre, QuantitySet().With(Q::V)), kGerman);
    const std::vector<std::string> expected = {
        "Gegeben: a = 230 m; α = 51,84°",
        "Gesucht: V",
        "Höhe (Stützdreieck h – a/2 – hₐ): h = (a/2) · tan α = (115 m) · tan 51,84° ≈ 146,35 m",
        "Volumen: V = ⅓ · a² · h = ⅓ · (230 m)² · 146,35 m ≈ 2.580.621,65 m³",
        "Antwort: Das Volumen der Pyramide beträgt 2.580.621,65 m³.",
    };
    EXPECT_EQ(cheops.workedLines, expected);

    // For a fixed hₐ = 5 the volume is zero at a = 0 and again at a = 10, so a volume below the
    // peak between them belongs to two edges. With a = 6, h = √(25 − 9) = 4 and V = 36 · 4 : 3 =
    // 48; the flatter pyramid has a ≈ 9,47.
    const TaskAnswer numeric = SolveTask(MakeTask(Q::ha, "5", Q::V, "48", LengthUnit::None, QuantitySet().With(Q::h)), kGerman);
    ASSERT_EQ(numeric.pyramids.size(), 2u);
    // "Gegeben" and "Gesucht" stand once, then each pyramid has its heading, steps and answer. The
    // edge keeps "≈" even at 6,00, because it was found numerically.
    const std::vector<std::string> numerical = {
        "Gegeben: hₐ = 5; V = 48",
        "Gesucht: h",
        "1. Lösung",
        "Grundkante (numerisch gelöst aus V = ⅓ · a² · √(hₐ² − (a/2)²) mit hₐ = 5 und V = 48): a ≈ 6,00",
        "Höhe: h = 3 · V : a² = 3 · 48 : 6,00² ≈ 4,00",
        "Antwort: Die Pyramide ist 4,00 hoch.",
        "2. Lösung",
        "Grundkante (numerisch gelöst aus V = ⅓ · a² · √(hₐ² − (a/2)²) mit hₐ = 5 und V = 48): a ≈ 9,47",
        "Höhe: h = 3 · V : a² = 3 · 48 : 9,47² ≈ 1,61",
        "Antwort: Die Pyramide ist 1,61 hoch.",
    };
    EXPECT_EQ(numeric.workedLines, numerical);
}

// O = 96, V = 48: a² = 12 or 36. The root's "=" is exact: a² lies between the squares of the
// shown edge's rounding bounds.
TEST(WorkedSolution, TwoPyramidsEachWithItsRoot) {
    // Worked through: O² = 9216 and √(O⁴ − 288 · O · V²) = √21233664 = 4608. Then (9216 − 4608) :
    // 384 = 12 and (9216 + 4608) : 384 = 36, so a is 3,46 or 6.
    const TaskAnswer answer = SolveTask(MakeTask(Q::O, "96", Q::V, "48", LengthUnit::Decimetre,
                                                 QuantitySet().With(Q::a)), kGerman);
    ASSERT_EQ(answer.pyramids.size(), 2u);
    // Two opening lines and three for each pyramid (heading, root, answer) make 2 + 2 · 3 = 8. The
    // assertion also guards the indexes used below.
    ASSERT_EQ(answer.workedLines.size(), 8u);
    // A cubic decimetre is a litre, so a volume in this unit is written twice. As G is not sought,
    // V comes straight from a and h, without a step for the base area.
    const TaskAnswer litres = SolveTask(
        MakeTask(Q::a, "6", Q::h, "4", LengthUnit::Decimetre, QuantitySet().With(Q::V)), kGerman);
    EXPECT_EQ(litres.workedLines[2], "Volumen: V = ⅓ · a² · h = ⅓ · (6 dm)² · 4 dm = 48,00 dm³ = 48,00 l");
    EXPECT_EQ(answer.workedLines[2], "1. Lösung");
    // The smaller edge comes first, with the minus sign before the inner root; the second solution
    // differs in that sign and in its result.
    EXPECT_EQ(answer.workedLines[3], "Grundkante aus O und V: a = √((O² − √(O⁴ − 288 · O · V²)) : (4 · O)) = "
                                     "√(((96 dm²)² − √((96 dm²)⁴ − 288 · 96 dm² · (48 dm³)²)) : (4 · 96 dm²)) = 3,46 dm");
    EXPECT_EQ(answer.workedLines[4], "Antwort: Die Grundkante der Pyramide beträgt 3,46 dm.");
    EXPECT_EQ(answer.workedLines[5], "2. Lösung");
    EXPECT_TRUE(answer.workedLines[6].starts_with("Grundkante aus O und V: a = √((O² + √(O⁴ − 288"));
    EXPECT_TRUE(answer.workedLines[6].ends_with(" = 6,00 dm"));
}

// A grouped number under equal separators reads with the decimals it is written with.
TEST(WorkedSolution, EqualSeparatorsStayExact) {
    const TaskAnswer answer =
        SolveTask(MakeTask(Q::a, "1234", Q::h, "3", LengthUnit::None, QuantitySet().With(Q::G)), kSameSeparators);
    EXPECT_EQ(answer.workedLines[2], "Grundfläche: G = a² = 1234² = 1,522,756,00");

    // The main window's route has to write the same line. It stands at index 1 here and at index 2
    // above, because this solution has no "Gesucht" line.
    calculation::ResultTable table;
    const WorkedSolution main = RunWorkedCommand("1234", "3", table, kSameSeparators);
    EXPECT_EQ(main.Lines()[1], "Grundfläche: G = a² = 1234² = 1,522,756,00");
}

// Every pair that fixes a pyramid reaches every other quantity, each by one step.
TEST(WorkedSolution, EveryPairReachesEveryQuantity) {
    // a = 6, h = 4, as the results show them (the angles' texts are read as typed).
    const char* values[] = {"6", "4", "5", "5,8309518948453", "8,48528137423857", "36", "15", "60", "96", "48",
                            "53,130102354156", "43,3138566582831", "61,9275130641471"};
    // The index picks both the text and the quantity, so the texts must stay in the order of
    // QuantityAt, one for each quantity.
    for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
        // Both orders of a pair are tried, since either value may be typed first: 13 · 12 = 156
        // tasks for 13 quantities.
        for (std::size_t j = 0; j < calculation::kQuantityCount; ++j) {
            if (i == j)
                continue;
            const Q p = calculation::QuantityAt(i);
            const Q q = calculation::QuantityAt(j);
            const TaskAnswer answer = SolveTask(MakeTask(p, values[i], q, values[j]), kGerman);
            // Pairs such as a and G fix no single pyramid and have no steps to count. Any other
            // refusal fails the assertion below.
            if (answer.outcome == TaskOutcome::Dependent)
                continue;
            ASSERT_EQ(answer.outcome, TaskOutcome::Solved) << i << " " << j << ": " << answer.message;
            int steps = 0;
            for (const std::string& line : answer.workedLines) {
                ASSERT_EQ(line.find('{'), std::string::npos) << line;
                // A step reads "name: formula", so ": " marks it, and the heading "1. Lösung" has
                // none. Division signs in a formula match too, but the comparison yields one truth
                // value, so a line adds 0 or 1. The three framing lines also contain ": " and are
                // excluded by their first word.
                steps += line.find(": ") != std::string::npos && !line.starts_with("Gegeben") &&
                         !line.starts_with("Gesucht") && !line.starts_with("Antwort");
            }
            // Eleven quantities for each pyramid.
            EXPECT_EQ(steps, 11 * static_cast<int>(answer.pyramids.size())) << i << " " << j;
        }
    }
}

// One refused task: two values as typed, the unit, and the outcome and message expected for them.
struct MessageCase {
    // Becomes the end of the test's name, so it has to be unique in the list and made of letters
    // and digits.
    const char* name;
    Q first;
    // A text and not a number, because some cases fail while it is being read.
    const char* firstText;
    Q second;
    const char* secondText;
    LengthUnit unit;
    TaskOutcome outcome;
    const char* message;
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.name;
}

class Messages : public ::testing::TestWithParam<MessageCase> {};

// A refusal must come back without any partial result: no pyramids and no worked lines beside the
// message.
TEST_P(Messages, SayWhatIsWrong) {
    const MessageCase& c = GetParam();
    const TaskAnswer answer = SolveTask(MakeTask(c.first, c.firstText, c.second, c.secondText, c.unit), kGerman);
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(answer.message, c.message);
    EXPECT_TRUE(answer.pyramids.empty());
    EXPECT_TRUE(answer.workedLines.empty());
}

// The limits come from the other value: a = 6 gives d/2 = 3 · √2 ≈ 4,24 and 2 · G = 72, and O = 96
// allows V up to √(884736 : 288) ≈ 55,43. In PointUnderComma both texts are unreadable, and the
// first is reported. 1e400 already fails when read, whereas 1e200 reads well and overflows only
// when squared for G.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Messages,
    ::testing::Values(
        MessageCase{"EdgeShorterThanHalfDiagonal", Q::s, "4", Q::a, "6", LengthUnit::None, TaskOutcome::NoPyramid,
                    "Die Seitenkante s muss länger sein als die halbe Diagonale d/2 ≈ 4,24."},
        MessageCase{"WithUnit", Q::a, "6", Q::ha, "2,5", LengthUnit::Centimetre, TaskOutcome::NoPyramid,
                    "Die Seitenhöhe hₐ muss länger sein als die halbe Grundkante a/2 = 3,00 cm."},
        MessageCase{"SurfaceTooSmall", Q::a, "6", Q::O, "70", LengthUnit::Metre, TaskOutcome::NoPyramid,
                    "Die Oberfläche O muss größer sein als die doppelte Grundfläche 2 · G = 72,00 m²."},
        MessageCase{"VolumeTooLarge", Q::O, "96", Q::V, "60", LengthUnit::None, TaskOutcome::NoPyramid,
                    "Das Volumen V darf höchstens √(O³ : 288) ≈ 55,43 betragen."},
        MessageCase{"FaceAboveItsBound", Q::ha, "5", Q::S, "30", LengthUnit::None, TaskOutcome::NoPyramid,
                    "Die Seitenfläche S muss kleiner sein als das Quadrat der Seitenhöhe hₐ² = 25,00."},
        MessageCase{"RightAngle", Q::alpha, "90", Q::a, "6", LengthUnit::None, TaskOutcome::NoPyramid,
                    "Der Neigungswinkel der Seitenflächen α muss größer als 0° und kleiner als 90° sein."},
        MessageCase{"Zero", Q::h, "0", Q::a, "6", LengthUnit::None, TaskOutcome::NoPyramid,
                    "Die Höhe h muss größer als 0 sein."},
        MessageCase{"BaseOnly", Q::a, "6", Q::G, "36", LengthUnit::None, TaskOutcome::Dependent,
                    "a und G legen nur die Grundfläche fest; es fehlt eine Angabe zur Höhe."},
        MessageCase{"ShapeOnly", Q::gamma, "60", Q::beta, "40", LengthUnit::None, TaskOutcome::Dependent,
                    "γ und β legen nur die Form der Pyramide fest; es fehlt eine Länge, eine Fläche oder das Volumen."},
        MessageCase{"NotANumber", Q::a, "6", Q::V, "abc", LengthUnit::None, TaskOutcome::NotANumber,
                    "\"abc\" is an invalid float."},
        MessageCase{"PointUnderComma", Q::a, "2.5", Q::V, "abc", LengthUnit::None, TaskOutcome::NotANumber,
                    "\"2.5\" is an invalid float."},
        MessageCase{"Overflow", Q::a, "1e400", Q::V, "1", LengthUnit::None, TaskOutcome::NotANumber,
                    "Floating point overflow."},
        MessageCase{"ResultOverflows", Q::a, "1e200", Q::h, "1", LengthUnit::None, TaskOutcome::OutOfRange,
                    "Die Grundfläche G wird zu groß für die Rechnung (Floating point overflow)."},
        MessageCase{"SameQuantity", Q::V, "1", Q::V, "2", LengthUnit::None, TaskOutcome::SameQuantity,
                    "Beide Angaben nennen V; es fehlt eine zweite Größe."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

TEST(Values, TextsWithUnits) {
    // A negative length counts by its magnitude, so "-6" gives the pyramid with edge 6, and the
    // "Gegeben" line shows both. The angle is arctan(4 : 3) = 53,13°.
    const TaskAnswer answer = SolveTask(MakeTask(Q::a, "-6", Q::h, "4"), kEnglish);
    ASSERT_EQ(answer.texts.size(), 1u);
    // The texts hold one set for each pyramid, indexed by quantity.
    EXPECT_EQ(answer.texts[0][calculation::IndexOf(Q::a)], "6.00");
    EXPECT_EQ(answer.texts[0][calculation::IndexOf(Q::alpha)], "53.13°");
    EXPECT_EQ(answer.workedLines[0], "Gegeben: a = −6 (Länge 6); h = 4");
    // The power of the unit follows the kind of quantity: squared for an area, cubed for a volume.
    // An angle shows degrees whatever the length unit.
    EXPECT_EQ(ValueTextWithUnit(Q::G, 10000, LengthUnit::Millimetre, kGerman), "10.000,00 mm²");
    EXPECT_EQ(ValueTextWithUnit(Q::V, 48, LengthUnit::Decimetre, kGerman), "48,00 dm³ = 48,00 l");
    EXPECT_EQ(ValueTextWithUnit(Q::beta, 45, LengthUnit::Metre, kGerman), "45,00°");
}

// The main window's worked solution takes the unit too; its cells do not.
TEST(MainWorkedSolution, CarriesTheUnit) {
    calculation::ResultTable table;
    // The call also fills the table, which the checks of cell and tooltip read afterwards.
    const WorkedSolution solution = RunWorkedCommand("6", "4", table, kGerman, LengthUnit::Centimetre);
    EXPECT_EQ(solution.Lines()[0], "Gegeben: a = 6 cm; h = 4 cm");
    EXPECT_EQ(solution.Lines()[1], "Grundfläche: G = a² = (6 cm)² = 36,00 cm²");
    EXPECT_EQ(solution.Lines()[2], "Seitenhöhe: hₐ = √(h² + (a/2)²) = √((4 cm)² + (3 cm)²) = 5,00 cm");
    EXPECT_EQ(table.Cell({calculation::kSolutionColumn, calculation::kRowBaseArea}), "36,00");
    EXPECT_EQ(table.CellToolTip({calculation::kSolutionColumn, calculation::kRowVolume}),
              "Volumen: V = ⅓ · G · h = ⅓ · 36,00 cm² · 4 cm = 48,00 cm³");
    // Changing the unit relabels and converts nothing: 36,00 cm² becomes 36,00 dm². The litres
    // appear because the new unit is the decimetre.
    EXPECT_EQ(solution.InUnit(LengthUnit::Decimetre).Lines()[6],
              "Volumen: V = ⅓ · G · h = ⅓ · 36,00 dm² · 4 dm = 48,00 dm³ = 48,00 l");
    // Removing the unit must give the same text as never having set one. This second run receives
    // the same table, so the table's checks come before it.
    EXPECT_EQ(solution.InUnit(LengthUnit::None).CopyText(), RunWorkedCommand("6", "4", table, kGerman).CopyText());
}

struct CommandCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    const char* output;
    // Only a beginning, so a case may leave out the rest of a long message, as UnknownName does;
    // NoPyramid gives its whole line with the line break.
    const char* errorsStart;
};

void PrintTo(const CommandCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, ExitCodeAndTexts) {
    const CommandCase& c = GetParam();
    // The arguments are the bare options and values, without a program name. The German format
    // makes "4.8" unreadable.
    const CommandLineResult result = RunTaskCommandLine(c.arguments, kGerman);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.output, c.output);
    EXPECT_TRUE(result.errors.starts_with(c.errorsStart)) << result.errors;
}

// Exit code 0 means solved, 1 that no such pyramid exists, and 2 that the call itself cannot be
// used. The pair a = 6, d = 4 gives 2 although the numbers contradict each other, since both
// describe only the base. Names may be typed as symbols or in plain letters, but the value lists
// print plain ones ("ha"). Options may stand before or after the values, and "--gesucht" takes its
// list after a space or "=".
INSTANTIATE_TEST_SUITE_P(
    Calls, CommandLine,
    ::testing::Values(
        CommandCase{"Values", {"--werte", "--gesucht", "h,hₐ,alpha", "a=6", "V=48"}, 0, "h\t4,00\nha\t5,00\nalpha\t53,13°\n", ""},
        CommandCase{"Symbols", {"hₐ=5", "α=53,13010235415598", "--werte", "--gesucht=a"}, 0, "a\t6,00\n", ""},
        CommandCase{"TwoBlocks", {"--werte", "--gesucht", "a", "O=96", "V=48"}, 0, "Lösung 1\na\t3,46\nLösung 2\na\t6,00\n", ""},
        CommandCase{"WorkedWithUnit", {"--einheit", "cm", "--gesucht", "h", "a=6", "V=48"}, 0,
                    "Gegeben: a = 6 cm; V = 48 cm³\nGesucht: h\nHöhe: h = 3 · V : a² = 3 · 48 cm³ : (6 cm)² = 4,00 cm\n"
                    "Antwort: Die Pyramide ist 4,00 cm hoch.\n",
                    ""},
        CommandCase{"NoPyramid", {"s=4", "a=6"}, 1, "", "Die Seitenkante s muss länger sein als die halbe Diagonale d/2 ≈ 4,24.\n"},
        CommandCase{"Dependent", {"a=6", "d=4"}, 2, "", "a und d legen nur die Grundfläche fest;"},
        CommandCase{"NotANumber", {"a=6", "V=4.8"}, 2, "", "\"4.8\" is an invalid float.\n"},
        CommandCase{"UnknownName", {"x=6", "V=4"}, 2, "", "Unbekannte Größe «x»."},
        CommandCase{"UnknownUnit", {"--einheit", "km", "a=6", "V=4"}, 2, "", "Unbekannte Einheit «km»"},
        CommandCase{"OneValue", {"a=6"}, 2, "", "Es müssen genau zwei Angaben"},
        CommandCase{"OptionWithoutValue", {"a=6", "V=4", "--einheit"}, 2, "", "Nach --einheit fehlt ein Wert."}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Help needs no values: it succeeds and goes to the normal output, not to the errors.
TEST(CommandLineHelp, InGerman) {
    const CommandLineResult result = RunTaskCommandLine({"--help"}, kGerman);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.output.starts_with("Aufruf: pyramide-aufgabe"));
    EXPECT_NE(result.output.find("Rückgabewert"), std::string::npos);
    // The output keeps bare "\n" line ends, so no "\r" may slip in from texts joined as in
    // WorkedText.
    EXPECT_EQ(result.output.find('\r'), std::string::npos);
}

} // namespace
} // namespace shell
