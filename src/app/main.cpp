// `mirvane`: the command line, or the window. This program links no Qt, so
// that a conversion in a terminal costs no more than the conversion; it
// hands the window over to mirvane-window (WindowStart.h).

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/WindowStart.h"

int main(int argc, char* argv[]) {
    if (commandline::IsRequested(argc, argv)) {
        // The standard streams on their own buffers: a batch writes its
        // results in blocks, and flushes each line only to a terminal.
        std::ios::sync_with_stdio(false);
        const std::vector<std::string> arguments(argv, argv + argc);
        return commandline::Run(arguments, {std::cin, std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1});
    }
    if (const std::string why = windowstart::WhyNoDisplay(argc, argv); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    return windowstart::Exec(argv);
}
