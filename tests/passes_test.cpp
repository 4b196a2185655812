// The example examples/passes.cpp as a black box: the passes of the arrays
// given on its command line, and what it says of a value that is not an
// int. Its passes of the demonstration's array are the README's table, which
// the test docs.passesTable compares.

#include "run_program.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

struct PassesCase {
    const char* name;
    std::vector<std::string> args{};
    std::string expectedOut{};
    std::string expectedErr{};
    int exitCode = 0;
    Output output = Output::Pipe;
};

void PrintTo(const PassesCase& c, std::ostream* os)
{
    *os << c.name;
}

const char kNotDecimal[] = " is not a decimal integer\n";
const char kOutside[] = " is outside int's range, -2147483648 to 2147483647\n";

// A value that is not an int stops the program before any output, even
// after values that are.
PassesCase rejected(const char* name, const std::string& value, const char* why)
{
    return {.name = name,
            .args = {"1", value},
            .expectedErr = "passes: \"" + value + "\"" + why,
            .exitCode = 2};
}

const PassesCase kPassesCases[] = {
    {.name = "OwnArray",
     .args = {"4", "-1", "3"},
     .expectedOut = "input: 4 -1 3\np = 1: -1 4 3\np = 2: -1 3 4\n"},
    {.name = "OneValue", .args = {"7"}, .expectedOut = "input: 7\n"},
    {.name = "Repeats",
     .args = {"2", "1", "2"},
     .expectedOut = "input: 2 1 2\np = 1: 1 2 2\np = 2: 1 2 2\n"},
    {.name = "Extremes",
     .args = {"2147483647", "-2147483648", "+0", "-0"},
     .expectedOut = "input: 2147483647 -2147483648 0 0\n"
                    "p = 1: -2147483648 2147483647 0 0\n"
                    "p = 2: -2147483648 0 2147483647 0\n"
                    "p = 3: -2147483648 0 0 2147483647\n"},
    rejected("Word", "abc", kNotDecimal),
    rejected("Empty", "", kNotDecimal),
    rejected("SignAlone", "-", kNotDecimal),
    rejected("LeadingSpace", " 5", kNotDecimal),
    rejected("TrailingSpace", "5 ", kNotDecimal),
    rejected("TrailingGarbage", "5x", kNotDecimal),
    rejected("Hexadecimal", "0x10", kNotDecimal),
    rejected("Fraction", "2.5", kNotDecimal),
    rejected("JustAboveIntMax", "2147483648", kOutside),
    rejected("JustBelowIntMin", "-2147483649", kOutside),
    rejected("AboveLongMax", "99999999999999999999", kOutside),
    {.name = "DevFull",
     .expectedErr = "passes: write error: No space left on device\n",
     .exitCode = 1,
     .output = Output::DevFull},
};

class PassesProgram : public testing::TestWithParam<PassesCase>
{
};

// The example, after the emulator that runs it in a cross build, if any.
const std::vector<std::string> kPasses = {PASSES_COMMAND};

TEST_P(PassesProgram, WritesPassesOrRejects)
{
    const PassesCase& c = GetParam();
    const RunResult run = runProgram(kPasses, c.args, Input::DevNull, c.output);
    EXPECT_EQ(run.out, c.expectedOut);
    EXPECT_EQ(run.err, c.expectedErr);
    ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Passes, PassesProgram, testing::ValuesIn(kPassesCases),
                         CaseName());

} // namespace
