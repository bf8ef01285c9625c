#pragma once
// Runs the command line in-process, as `mirvane ARGS...` would, and keeps
// what it wrote.

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

struct CommandLineOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// `input` is what a batch reads as its standard input.
inline CommandLineOutcome RunCommandLine(const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string> arguments{"mirvane"};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out, err;
    CommandLineOutcome outcome;
    outcome.status = commandline::Run(arguments, {in, out, err});
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}
