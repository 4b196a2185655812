// The program as a black box: it is started as a child process with its
// standard streams set up in each way that matters, and its exact bytes and
// status are checked.

#include "case_name.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace
{

const std::string kDemoOutput = "3 \n2 \n5 \n1 \n4 \n\n1 \n2 \n3 \n4 \n5 \n";

enum class Input { Closed, DevNull, SilentPipe, PendingPipe, Terminal };

enum class Output {
    Pipe,
    File,
    Terminal,
    DevFull,
    Closed,
    ReaderGone,
    ReaderGoneSigpipeIgnored
};

struct RunResult {
    std::string out;
    std::string err;
    int status = 0;
    // What was still waiting on a pending standard input after the run.
    std::string unreadInput;
};

// Not a test expectation: without these calls the harness cannot work.
void require(bool ok)
{
    if (!ok)
        std::abort();
}

std::string readAll(int fd)
{
    std::string bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 ||
           (got < 0 && errno == EINTR)) {
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

struct Pipe {
    int readEnd = -1;
    int writeEnd = -1;
    Pipe()
    {
        int fds[2];
        require(pipe2(fds, O_CLOEXEC) == 0);
        readEnd = fds[0];
        writeEnd = fds[1];
    }
};

// A pseudo-terminal with output processing off, so that "\n" reaches the
// master side as it was written instead of as "\r\n".
struct Terminal {
    int master = -1;
    int slave = -1;
    Terminal()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        require(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
        slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
        require(slave >= 0);
        termios mode{};
        require(tcgetattr(slave, &mode) == 0);
        mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        require(tcsetattr(slave, TCSANOW, &mode) == 0);
    }
};

int openOrDie(const char* path, int flags)
{
    const int fd = open(path, flags | O_CLOEXEC);
    require(fd >= 0);
    return fd;
}

// Runs the program with the given arguments and standard streams. An alarm
// ends a child that hangs, as it would if it waited on its input.
RunResult runProgram(const std::vector<std::string>& args, Input input,
                     Output output)
{
    int inFd = -1;
    Pipe inPipe;
    Terminal inTerminal;
    if (input == Input::DevNull)
        inFd = openOrDie("/dev/null", O_RDONLY);
    if (input == Input::SilentPipe || input == Input::PendingPipe)
        inFd = inPipe.readEnd;
    if (input == Input::PendingPipe)
        require(write(inPipe.writeEnd, "unread\n", 7) == 7);
    if (input == Input::Terminal)
        inFd = inTerminal.slave;

    int outFd = -1;
    Pipe outPipe;
    Terminal outTerminal;
    switch (output) {
    case Output::Pipe:
    case Output::ReaderGone:
    case Output::ReaderGoneSigpipeIgnored:
        outFd = outPipe.writeEnd;
        break;
    case Output::File: {
        std::FILE* file = std::tmpfile();
        require(file != nullptr);
        outFd = dup(fileno(file));
        std::fclose(file);
        break;
    }
    case Output::Terminal:
        outFd = outTerminal.slave;
        break;
    case Output::DevFull:
        outFd = openOrDie("/dev/full", O_WRONLY);
        break;
    case Output::Closed:
        break;
    }
    if (output == Output::ReaderGone ||
        output == Output::ReaderGoneSigpipeIgnored)
        close(outPipe.readEnd);

    Pipe errPipe;
    const std::string path = TRI_INSERTION_PATH;
    std::vector<char*> argv = {const_cast<char*>(path.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    require(pid >= 0);
    if (pid == 0) {
        if (inFd >= 0)
            dup2(inFd, STDIN_FILENO);
        else
            close(STDIN_FILENO);
        if (outFd >= 0)
            dup2(outFd, STDOUT_FILENO);
        else
            close(STDOUT_FILENO);
        dup2(errPipe.writeEnd, STDERR_FILENO);
        signal(SIGPIPE,
               output == Output::ReaderGoneSigpipeIgnored ? SIG_IGN : SIG_DFL);
        alarm(10);
        execv(argv[0], argv.data());
        _exit(127);
    }

    RunResult run;
    close(errPipe.writeEnd);
    close(inTerminal.slave);
    close(outTerminal.slave);
    if (output == Output::Pipe) {
        close(outPipe.writeEnd);
        run.out = readAll(outPipe.readEnd);
    }
    // Once the child has closed the slave, reading the master gives the
    // pending bytes and then fails with EIO.
    if (output == Output::Terminal)
        run.out = readAll(outTerminal.master);
    run.err = readAll(errPipe.readEnd);
    require(waitpid(pid, &run.status, 0) == pid);
    if (output == Output::File) {
        require(lseek(outFd, 0, SEEK_SET) == 0);
        run.out = readAll(outFd);
    }
    if (input == Input::PendingPipe) {
        close(inPipe.writeEnd);
        run.unreadInput = readAll(inPipe.readEnd);
    }

    for (const int fd : {inFd, outFd, inPipe.readEnd, inPipe.writeEnd,
                         outPipe.readEnd, outPipe.writeEnd, errPipe.readEnd,
                         inTerminal.master, outTerminal.master})
        if (fd >= 0)
            close(fd);
    return run;
}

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
    const RunResult run = runProgram(c.args, c.input, c.output);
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
        EXPECT_EQ(run.unreadInput, "unread\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, ProgramStreams,
                         testing::ValuesIn(kProgramCases), CaseName());

} // namespace
