// The program as a black box: it is started as a child process with its
// standard streams set up in each way that matters, and its exact bytes and
// status are checked.

#include "run_program.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

const std::string kDemoOutput = "3 \n2 \n5 \n1 \n4 \n\n1 \n2 \n3 \n4 \n5 \n";

struct ProgramCase {
    const char* name;
    std::vector<std::string> args;
    Input input;
    Output output;
    std::string expectedOut;
    std::string expectedErr;
    // An exit code, or the number of the signal that ends the process.
    int exitCode;
    int signal;
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.name;
}

const ProgramCase kProgramCases[] = {
    {"Pipe", {}, Input::DevNull, Output::Pipe, kDemoOutput, "", 0, 0},
    {"File", {}, Input::DevNull, Output::File, kDemoOutput, "", 0, 0},
    {"Terminal", {}, Input::DevNull, Output::Terminal, kDemoOutput, "", 0, 0},
    {"Arguments",
     {"a", "--help", "-", "", "-v"},
     Input::DevNull,
     Output::Pipe,
     kDemoOutput,
     "",
     0,
     0},
    {"StdinClosed", {}, Input::Closed, Output::Pipe, kDemoOutput, "", 0, 0},
    {"StdinSilentPipe",
     {},
     Input::SilentPipe,
     Output::Pipe,
     kDemoOutput,
     "",
     0,
     0},
    {"StdinPendingPipe",
     {},
     Input::PendingPipe,
     Output::Pipe,
     kDemoOutput,
     "",
     0,
     0},
    {"StdinTerminal", {}, Input::Terminal, Output::Pipe, kDemoOutput, "", 0, 0},
    {"DevFull",
     {},
     Input::DevNull,
     Output::DevFull,
     "",
     "tri-insertion: write error: No space left on device\n",
     1,
     0},
    {"StdoutClosed",
     {},
     Input::DevNull,
     Output::Closed,
     "",
     "tri-insertion: write error: Bad file descriptor\n",
     1,
     0},
    {"ReaderGoneSigpipeIgnored",
     {},
     Input::DevNull,
     Output::ReaderGoneSigpipeIgnored,
     "",
     "tri-insertion: write error: Broken pipe\n",
     1,
     0},
    {"ReaderGone", {}, Input::DevNull, Output::ReaderGone, "", "", 0, SIGPIPE},
};

class ProgramStreams : public testing::TestWithParam<ProgramCase>
{
};

TEST_P(ProgramStreams, WritesExactBytesAndStatus)
{
    const ProgramCase& c = GetParam();
    const RunResult run =
        runProgram(TRI_INSERTION_PATH, c.args, c.input, c.output);
    EXPECT_EQ(run.out, c.expectedOut);
    EXPECT_EQ(run.err, c.expectedErr);
    if (c.signal != 0) {
        ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status;
        EXPECT_EQ(WTERMSIG(run.status), c.signal);
    } else {
        ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status), c.exitCode);
    }
    if (c.input == Input::PendingPipe) {
        EXPECT_EQ(run.unreadInput, kPendingInput);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, ProgramStreams,
                         testing::ValuesIn(kProgramCases), CaseName());

} // namespace
