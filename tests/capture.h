#ifndef TRIS_TESTS_CAPTURE_H
#define TRIS_TESTS_CAPTURE_H

#include <functional>
#include <string>

// Runs body with file descriptor 1 sent to a temporary file and returns every
// byte that reached it through stdout.
std::string captureStdout(const std::function<void()>& body);

#endif
