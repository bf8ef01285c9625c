#pragma once
// The command line: conversions and listings in a terminal or a script, with
// no window and no display. It stands on the window's own core: the same
// catalogue, temperature formulas, rounding and number text, and the same
// custom unit and options files, which it reads and never writes or creates.
// main() runs it in place of the window when IsRequested says so; the tests
// call Run directly.

#include <QStringList>
#include <ostream>

namespace commandline {

inline constexpr int kSucceeded = 0;
// Output could not be written.
inline constexpr int kFailed = 1;
// The arguments were refused; one line on the error stream says why.
inline constexpr int kRefused = 2;

// True when the arguments (argv as main() gets it) hold an option of the
// command line: --convert, --list, --places, --help or -h, --version or -v.
// Anything else, Qt's own options among them, is left to the window.
bool IsRequested(int argc, const char* const* argv);

// Runs the command line on `arguments` (the program name first), writing
// results to `out` and errors to `err`; returns the exit status.
int Run(const QStringList& arguments, std::ostream& out, std::ostream& err);

}  // namespace commandline
