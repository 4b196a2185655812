// The program as a black box: it is started as a child process with its
// standard streams set up in each way that matters, and its exact bytes and
// status are checked.

#include "run_program.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace
{

// The demonstration's exact bytes, from the one file that every test and
// script of the program compares with.
std::string readDemoOutput()
{
    std::ifstream file(TRIS_DEMO_OUTPUT, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " TRIS_DEMO_OUTPUT);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

const std::string kDemoOutput = readDemoOutput();

// A field left out is that of a run with no arguments, /dev/null for input
// and a pipe for output, which prints the demonstration and exits with 0.
// Every field but the name has an initializer, even an empty one, so that a
// row may leave it out: g++ warns of a field left out that has none.
struct ProgramCase {
    const char* name;
    std::vector<std::string> args{};
    Input input = Input::DevNull;
    Output output = Output::Pipe;
    std::string expectedOut = kDemoOutput;
    std::string expectedErr{};
    int exitCode = 0;
    // When not 0, the signal that must end the process instead of an exit.
    int signal = 0;
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.name;
}

const ProgramCase kProgramCases[] = {
    {.name = "Pipe"},
    {.name = "File", .output = Output::File},
    {.name = "Terminal", .output = Output::Terminal},
    {.name = "Arguments", .args = {"a", "--help", "-", "", "-v"}},
    {.name = "StdinClosed", .input = Input::Closed},
    {.name = "StdinSilentPipe", .input = Input::SilentPipe},
    {.name = "StdinPendingPipe", .input = Input::PendingPipe},
    {.name = "StdinTerminal", .input = Input::Terminal},
    {.name = "DevFull",
     .output = Output::DevFull,
     .expectedOut = "",
     .expectedErr = "tri-insertion: write error: No space left on device\n",
     .exitCode = 1},
    {.name = "StdoutClosed",
     .output = Output::Closed,
     .expectedOut = "",
     .expectedErr = "tri-insertion: write error: Bad file descriptor\n",
     .exitCode = 1},
    {.name = "ReaderGoneSigpipeIgnored",
     .output = Output::ReaderGoneSigpipeIgnored,
     .expectedOut = "",
     .expectedErr = "tri-insertion: write error: Broken pipe\n",
     .exitCode = 1},
    {.name = "ReaderGone",
     .output = Output::ReaderGone,
     .expectedOut = "",
     .signal = SIGPIPE},
};

class ProgramStreams : public testing::TestWithParam<ProgramCase>
{
};

// The program, after the emulator that runs it in a cross build, if any.
const std::vector<std::string> kProgram = {TRI_INSERTION_COMMAND};

TEST_P(ProgramStreams, WritesExactBytesAndStatus)
{
    const ProgramCase& c = GetParam();
    const RunResult run = runProgram(kProgram, c.args, c.input, c.output);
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

// The harness makes the file of the File case in TMPDIR, as other programs
// make theirs, so a TMPDIR that leads nowhere fails the run; an empty one
// stands for /tmp.
TEST(ProgramHarness, MakesItsFileInTmpdir)
{
    // The cases that run after this one in the same process keep the
    // TMPDIR that they were started with.
    struct RestoreTmpdir {
        std::optional<std::string> saved;
        ~RestoreTmpdir()
        {
            if (saved)
                setenv("TMPDIR", saved->c_str(), 1);
            else
                unsetenv("TMPDIR");
        }
    } restore;
    if (const char* tmpdir = std::getenv("TMPDIR"))
        restore.saved = tmpdir;
    ASSERT_EQ(setenv("TMPDIR", "/nonexistent/tri-insertion", 1), 0);
    EXPECT_THROW(runProgram(kProgram, {}, Input::DevNull, Output::File),
                 std::system_error);
    ASSERT_EQ(setenv("TMPDIR", "", 1), 0);
    EXPECT_EQ(runProgram(kProgram, {}, Input::DevNull, Output::File).out,
              kDemoOutput);
}

} // namespace
