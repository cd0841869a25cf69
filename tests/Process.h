// Runs a program of the build as a child process in a given directory, with
// optional standard input and a limit on the size of files it may write.
#pragma once

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Fixtures.h"

struct ProcessResult {
    int Status = -1; // exit status, or -1 when the process did not exit normally
    std::string Out;
    std::string Err;
};

struct ProcessOptions {
    std::string Input;
    bool LimitFileSize = false; // writing any byte to a file fails
};

inline ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                                const std::filesystem::path& dir,
                                const ProcessOptions& options = {}) {
    TempDir io;
    const auto in = io.Path / "in", out = io.Path / "out", err = io.Path / "err";
    WriteFile(in, options.Input);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (!freopen(in.c_str(), "rb", stdin) || !freopen(out.c_str(), "wb", stdout) ||
            !freopen(err.c_str(), "wb", stderr))
            _exit(127);
        if (options.LimitFileSize) {
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{0, 0};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProcessResult result;
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadFile(out);
    result.Err = ReadFile(err);
    return result;
}
