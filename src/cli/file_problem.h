#pragma once
// What is wrong with a file the user named, in words that say what to do.
#include <string>

namespace kvt::cli {

// Empty when `path` is a file that can be read; otherwise "X does not
// exist", "X is a folder: give a file", or "cannot read X: <the system's reason>".
std::string FileToReadProblem(const std::string& path);

// The system's words for an errno value ("Permission denied").
std::string SystemReason(int error);

}  // namespace kvt::cli
