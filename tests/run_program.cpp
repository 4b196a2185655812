#include "run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace
{

// Ends the case when a call that the harness needs has failed. The case
// fails with the call's name and reason, the other cases still run, and the
// descriptors opened so far are closed as the exception unwinds.
void throwUnless(bool ok, const std::string& call)
{
    if (!ok)
        throw std::system_error(errno, std::generic_category(), call);
}

// Owns one descriptor and closes it exactly once: when it is reset, when it
// is overwritten by a move, or when it goes out of scope. No descriptor is
// left open and no number is closed again after the system has handed it out
// for another.
class Fd
{
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd)
    {
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1))
    {
    }
    Fd& operator=(Fd&& other) noexcept
    {
        reset(std::exchange(other.fd_, -1));
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        reset();
    }

    [[nodiscard]] int get() const
    {
        return fd_;
    }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = fd;
    }

  private:
    int fd_ = -1;
};

std::string readAll(const Fd& fd)
{
    std::string bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd.get(), buffer, sizeof buffer)) > 0 ||
           (got < 0 && errno == EINTR)) {
        if (got > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Every descriptor is opened close-on-exec, so that the child gets only the
// three that it is given.
Fd openFile(const std::string& path, int flags)
{
    Fd fd(open(path.c_str(), flags | O_CLOEXEC));
    throwUnless(fd.get() >= 0, "open " + path);
    return fd;
}

// A regular file that no name leads to, gone with its last descriptor. It
// is made in TMPDIR, as other programs make theirs, or in /tmp where TMPDIR
// is unset or empty.
Fd openTemporaryFile()
{
    const char* dir = std::getenv("TMPDIR");
    std::string name = dir != nullptr && *dir != '\0' ? dir : "/tmp";
    name += "/tri-insertion-XXXXXX";
    Fd fd(mkostemp(name.data(), O_CLOEXEC));
    throwUnless(fd.get() >= 0, "mkostemp");
    throwUnless(unlink(name.c_str()) == 0, "unlink " + name);
    return fd;
}

struct Pipe {
    Fd readEnd;
    Fd writeEnd;
};

Pipe openPipe()
{
    int fds[2];
    throwUnless(pipe2(fds, O_CLOEXEC) == 0, "pipe2");
    return {Fd(fds[0]), Fd(fds[1])};
}

struct Terminal {
    Fd master;
    Fd slave;
};

// A pseudo-terminal with output processing off, so that "\n" reaches the
// master side as it was written instead of as "\r\n". Only the terminal
// cases open one. On a host without pseudo-terminals they fail, and only
// they: how the program behaves on a terminal is part of what it promises,
// and a skipped case would let the suite pass there without checking it.
Terminal openTerminal()
{
    Terminal terminal;
    terminal.master = Fd(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    throwUnless(terminal.master.get() >= 0, "posix_openpt");
    throwUnless(grantpt(terminal.master.get()) == 0, "grantpt");
    throwUnless(unlockpt(terminal.master.get()) == 0, "unlockpt");
    const char* name = ptsname(terminal.master.get());
    throwUnless(name != nullptr, "ptsname");
    terminal.slave = openFile(name, O_RDWR | O_NOCTTY);
    termios mode{};
    throwUnless(tcgetattr(terminal.slave.get(), &mode) == 0, "tcgetattr");
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    throwUnless(tcsetattr(terminal.slave.get(), TCSANOW, &mode) == 0,
                "tcsetattr");
    return terminal;
}

// Gives the child fd as its descriptor target, or leaves target closed when
// fd holds none. It runs between fork and exec, where only
// async-signal-safe calls are allowed. When the harness was started with
// target closed, fd may already have its number; dup2 then does nothing,
// and the descriptor would still be closed on exec.
bool attach(const Fd& fd, int target)
{
    if (fd.get() < 0)
        return close(target) == 0 || errno == EBADF;
    if (fd.get() == target)
        return fcntl(target, F_SETFD, 0) == 0;
    return dup2(fd.get(), target) == target;
}

} // namespace

// An alarm ends a child that hangs, as it would if it waited on its input.
RunResult runProgram(const std::vector<std::string>& command,
                     const std::vector<std::string>& args, Input input,
                     Output output)
{
    // The child's standard input, and the other end of the pipe or terminal
    // that it reads from. The parent holds that end until the child is
    // gone, so that a read would wait instead of seeing an end of file.
    Fd in;
    Fd inPeer;
    switch (input) {
    case Input::Closed:
        break;
    case Input::DevNull:
        in = openFile("/dev/null", O_RDONLY);
        break;
    case Input::SilentPipe:
    case Input::PendingPipe: {
        Pipe pipe = openPipe();
        in = std::move(pipe.readEnd);
        inPeer = std::move(pipe.writeEnd);
        break;
    }
    case Input::Terminal: {
        Terminal terminal = openTerminal();
        in = std::move(terminal.slave);
        inPeer = std::move(terminal.master);
        break;
    }
    }
    if (input == Input::PendingPipe) {
        const auto bytes = static_cast<ssize_t>(kPendingInput.size());
        throwUnless(write(inPeer.get(), kPendingInput.data(),
                          kPendingInput.size()) == bytes,
                    "write");
    }

    // The child's standard output, and where the parent reads what reached
    // it.
    Fd out;
    Fd outPeer;
    switch (output) {
    case Output::Pipe:
    case Output::ReaderGone:
    case Output::ReaderGoneSigpipeIgnored: {
        Pipe pipe = openPipe();
        out = std::move(pipe.writeEnd);
        outPeer = std::move(pipe.readEnd);
        break;
    }
    case Output::File:
        outPeer = openTemporaryFile();
        out = Fd(fcntl(outPeer.get(), F_DUPFD_CLOEXEC, 0));
        throwUnless(out.get() >= 0, "fcntl");
        break;
    case Output::Terminal: {
        Terminal terminal = openTerminal();
        out = std::move(terminal.slave);
        outPeer = std::move(terminal.master);
        break;
    }
    case Output::DevFull:
        out = openFile("/dev/full", O_WRONLY);
        break;
    case Output::Closed:
        break;
    }
    if (output == Output::ReaderGone ||
        output == Output::ReaderGoneSigpipeIgnored)
        outPeer.reset();

    Pipe err = openPipe();
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    throwUnless(pid >= 0, "fork");
    if (pid == 0) {
        if (!attach(in, STDIN_FILENO) || !attach(out, STDOUT_FILENO) ||
            dup2(err.writeEnd.get(), STDERR_FILENO) < 0)
            _exit(127);
        signal(SIGPIPE,
               output == Output::ReaderGoneSigpipeIgnored ? SIG_IGN : SIG_DFL);
        alarm(10);
        execv(argv[0], argv.data());
        _exit(127);
    }

    // Until the parent's own copies of the child's output and error ends are
    // closed, neither pipe nor terminal ever reports the end of the output.
    out.reset();
    err.writeEnd.reset();

    RunResult run;
    // Once the child has closed the slave, reading the master gives the
    // pending bytes and then fails with EIO.
    if (output == Output::Pipe || output == Output::Terminal)
        run.out = readAll(outPeer);
    run.err = readAll(err.readEnd);
    throwUnless(waitpid(pid, &run.status, 0) == pid, "waitpid");
    if (output == Output::File) {
        throwUnless(lseek(outPeer.get(), 0, SEEK_SET) == 0, "lseek");
        run.out = readAll(outPeer);
    }
    if (input == Input::PendingPipe) {
        inPeer.reset();
        run.unreadInput = readAll(in);
    }
    return run;
}
