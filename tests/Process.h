// Runs a program as a child process in a given directory, with optional
// standard input and a limit on the size of files it may write. A program
// named without a '/' is looked up on the PATH.
#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Fixtures.h"

// The programs under test: the build's own, unless the environment names
// others (FIVEROW_UNDER_TEST, PBRAIN_UNDER_TEST).
inline std::string FiverowBinary() {
    const char* set = std::getenv("FIVEROW_UNDER_TEST");
    return set && *set ? set : FIVEROW_BINARY;
}
inline std::string BrainBinary() {
    const char* set = std::getenv("PBRAIN_UNDER_TEST");
    return set && *set ? set : PBRAIN_BINARY;
}

// Whether the programs under test are Windows programs under Wine
// (FIVEROW_UNDER_WINE): a few cases cannot hold there and are skipped, saying why.
inline bool UnderWine() {
    const char* set = std::getenv("FIVEROW_UNDER_WINE");
    return set && *set && std::string(set) != "0";
}

struct ProcessResult {
    int Status = -1; // exit status, or -1 when the process did not exit normally
    std::string Out;
    std::string Err;
};

struct ProcessOptions {
    std::string Input;
    bool LimitFileSize = false;   // writing any byte to a file fails
    // A process still running then is ended (Status -1); the build's own
    // allowance, longer under the sanitizers.
    unsigned TimeoutSeconds = FIVEROW_PROCESS_TIMEOUT;
};

inline ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::filesystem::path& dir,
                                const ProcessOptions& options = {}) {
    TempDir io;
    const auto in = io.Path / "in";
    WriteFile(in, options.Input);
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen(in.c_str(), "rb", stdin)) _exit(127);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        alarm(options.TimeoutSeconds);
        if (options.LimitFileSize) {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{0, 0};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    ProcessResult result;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.Out, &result.Err};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Line ends normalised: the Windows programs end their lines with CR LF.
    for (std::string* text : sinks) {
        std::string normal;
        for (size_t i = 0; i < text->size(); ++i)
            if (!((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n'))
                normal += (*text)[i];
        *text = std::move(normal);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
