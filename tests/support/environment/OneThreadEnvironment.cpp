// Loaded before everything else into each test program, and into the programs they start: ends the run, with a clear
// message, when one of this build's programs writes the environment while it has more than one thread. glibc's setenv
// may move the environment while another thread's getenv walks it, so such a write crashes the reader now and then, far
// from the writer. Other people's programs that the tests start (an X server, a keyring) are not held to it. Nothing
// here uses anything of ours, since it runs before the program's own code.

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// Whether the running program is one of this build's, from its folder.
bool isOurs()
{
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    return std::strncmp(path, BUILD_FOLDER "/", std::strlen(BUILD_FOLDER "/")) == 0;
}

/// Settled before main, while the program is one thread.
bool checked = false;

__attribute__((constructor)) void decide()
{
    checked = isOurs();
}

/// The number of threads, as /proc/self/status counts them; 0 when it can't be read.
int threadCount()
{
    const int file = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[4096];
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (length <= 0)
        return 0;
    text[length] = '\0';
    const char* line = std::strstr(text, "\nThreads:");
    return line ? std::atoi(line + std::strlen("\nThreads:")) : 0;
}

/// Ends the process when another thread could be reading the environment.
void checkAlone(const char* call, const char* name)
{
    const int threads = checked ? threadCount() : 0;
    if (threads <= 1)
        return;
    char message[512];
    const int length = std::snprintf(message, sizeof message,
                                     "\nThe environment was written while other threads could read it: %s(%s) with %d "
                                     "threads running. Set it before the first thread starts. Called from:\n",
                                     call, name ? name : "", threads);
    if (::write(STDERR_FILENO, message, size_t(std::min<int>(length, sizeof message - 1))) > 0) {
        void* frames[64];
        ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
    }
    std::abort();
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int setenv(const char* name, const char* value, int overwrite)
{
    checkAlone("setenv", name);
    static const auto real = next<int (*)(const char*, const char*, int)>("setenv");
    return real(name, value, overwrite);
}

int unsetenv(const char* name)
{
    checkAlone("unsetenv", name);
    static const auto real = next<int (*)(const char*)>("unsetenv");
    return real(name);
}

int putenv(char* assignment)
{
    checkAlone("putenv", assignment);
    static const auto real = next<int (*)(char*)>("putenv");
    return real(assignment);
}

int clearenv()
{
    checkAlone("clearenv", nullptr);
    static const auto real = next<int (*)()>("clearenv");
    return real();
}
}
