/*
 * Swaps descriptor 1 for a temporary file around a callback, then restores it.
 */
#include "capture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

std::string captureStdout(const std::function<void()>& body)
{
    // Text buffered earlier would otherwise be captured.
    std::fflush(stdout);
    std::FILE* sink = std::tmpfile();
    const int saved = dup(STDOUT_FILENO);
    if (sink == nullptr || saved < 0 || dup2(fileno(sink), STDOUT_FILENO) < 0)
        std::abort();

    body();

    // Must precede the restore, or buffered output misses the file.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);

    std::string bytes;
    std::rewind(sink);
    // An int keeps byte 0xFF distinct from EOF.
    for (int c; (c = std::fgetc(sink)) != EOF;)
        bytes.push_back(static_cast<char>(c));
    std::fclose(sink);
    return bytes;
}
