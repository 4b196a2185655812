#ifndef TRIS_TESTS_RUN_PROGRAM_H
#define TRIS_TESTS_RUN_PROGRAM_H

#include <string>
#include <string_view>
#include <vector>

// What the child's standard input is.
enum class Input {
    Closed,
    DevNull,
    // A pipe that nothing is ever written to and whose write end stays open,
    // so that a read would wait.
    SilentPipe,
    // The same, holding kPendingInput, which the child must leave unread.
    PendingPipe,
    // The slave side of a pseudo-terminal that no one types on.
    Terminal
};

// What the child's standard output is.
enum class Output {
    Pipe,
    // A regular file, read back once the child is gone.
    File,
    // The slave side of a pseudo-terminal, output processing off.
    Terminal,
    DevFull,
    Closed,
    // A pipe whose read end is closed before the child starts.
    ReaderGone,
    // The same, with the child started with SIGPIPE ignored.
    ReaderGoneSigpipeIgnored
};

inline constexpr std::string_view kPendingInput = "unread\n";

struct RunResult {
    std::string out;
    std::string err;
    // The status as waitpid gives it.
    int status = 0;
    // What was still waiting on a pending standard input after the run.
    std::string unreadInput;
};

// Runs command, a program's path after any words that start it (as an
// emulator's path and its options), with the given arguments and standard
// streams, standard error a pipe, and returns what came out and how it ended;
// it throws std::system_error when a call that it needs fails.
RunResult runProgram(const std::vector<std::string>& command,
                     const std::vector<std::string>& args, Input input,
                     Output output);

#endif
