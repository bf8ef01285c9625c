#pragma once
// Runs the command line in-process, as `mirvane ARGS...` would, and keeps
// what it wrote.

#include <QString>
#include <QStringList>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

struct CommandLineOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline CommandLineOutcome RunCommandLine(const std::vector<std::string>& args) {
    QStringList arguments{QStringLiteral("mirvane")};
    for (const auto& arg : args) arguments << QString::fromStdString(arg);
    std::ostringstream out, err;
    CommandLineOutcome outcome;
    outcome.status = commandline::Run(arguments, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}
