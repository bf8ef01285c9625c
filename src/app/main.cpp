// `mirvane`: the command line, or the window. This program links no Qt, so
// that a conversion in a terminal costs no more than the conversion; it
// hands the window over to mirvane-window (WindowStart.h). It also leaves
// out <iostream>, whose set-up every start would pay for, the window's
// included: the command line gets streams of its own over the descriptors.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/WindowStart.h"

namespace {

// A buffered stream over a file descriptor, one way.
class DescriptorBuffer : public std::streambuf {
public:
    // The buffer is left unfilled: a conversion touches only the bytes it
    // writes, and a process that prints one line pays for no more.
    explicit DescriptorBuffer(int fd) : m_fd(fd), m_buffer(new char[kSize]) { setp(begin(), end()); }
    ~DescriptorBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return pbase() == pptr() || Drain() ? 0 : -1; }
    int_type underflow() override {
        ssize_t got;
        do {
            got = ::read(m_fd, begin(), kSize);
        } while (got < 0 && errno == EINTR);
        // A read error is no end of the input: the batch says it could not
        // read to its end.
        if (got < 0) throw std::system_error(errno, std::generic_category(), "read");
        if (got == 0) return traits_type::eof();
        setg(begin(), begin(), begin() + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    bool Drain() {
        const char* at = pbase();
        while (at < pptr()) {
            const ssize_t written = ::write(m_fd, at, static_cast<std::size_t>(pptr() - at));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                setp(begin(), end());
                return false;
            }
            at += written;
        }
        setp(begin(), end());
        return true;
    }
    char* begin() { return m_buffer.get(); }
    char* end() { return m_buffer.get() + kSize; }

    static constexpr std::size_t kSize = 1 << 16;
    int m_fd;
    std::unique_ptr<char[]> m_buffer;
};

int RunCommandLine(int argc, char* argv[]) {
    DescriptorBuffer inBuffer(STDIN_FILENO), outBuffer(STDOUT_FILENO), errBuffer(STDERR_FILENO);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer), err(&errBuffer);
    // Errors show at once, whatever the results wait for.
    err.setf(std::ios::unitbuf);
    const std::vector<std::string> arguments(argv, argv + argc);
    const int status = commandline::Run(arguments, {in, out, err, ::isatty(STDOUT_FILENO) == 1});
    out.flush();
    return out ? status : commandline::kFailed;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (commandline::IsRequested(argc, argv)) return RunCommandLine(argc, argv);
    if (const std::string why = windowstart::WhyNoDisplay(argc, argv); !why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    return windowstart::Exec(argv);
}
