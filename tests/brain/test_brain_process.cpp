// pbrain-fiverow as a process with pipes: two brains play whole games against
// each other through a small referee that checks every answer.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Fixtures.h"
#include "Process.h"
#include "engine/UGameArray.h"

namespace {
class BrainProcess {
public:
    BrainProcess() {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        const std::string program = BrainBinary();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~BrainProcess() {
        CloseInput();
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (from_ >= 0) close(from_);
    }
    void Send(const std::string& line) {
        const std::string text = line + "\r\n";
        ASSERT_EQ(write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // The next line of output but the MESSAGE lines (counted), or "<timeout>"
    // after the given time.
    std::string Receive(int timeoutMs = 10000) {
        while (true) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.rfind("MESSAGE ", 0) == 0) {
                    ++messages;
                    continue;
                }
                return line;
            }
            pollfd fd{from_, POLLIN, 0};
            if (poll(&fd, 1, timeoutMs) <= 0) return "<timeout>";
            char chunk[4096];
            const ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0) return "<closed>";
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    void CloseInput() {
        if (to_ >= 0) close(to_);
        to_ = -1;
    }
    // The exit status once the process has ended, within the given time; -1 if it did not.
    int WaitExit(int timeoutMs) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            }
            usleep(5000);
        }
        return -1;
    }
    std::string Rest() { return buffer_; }
    int messages = 0;
    // The resident memory of the process in kB, from /proc.
    long ResidentKb() const {
        const std::string status = ReadFile("/proc/" + std::to_string(pid_) + "/status");
        const size_t at = status.find("VmRSS:");
        return at == std::string::npos ? -1 : std::stol(status.substr(at + 6));
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    bool exited_ = false;
    std::string buffer_;
};

bool ParsePoint(const std::string& text, int& x, int& y) {
    char comma = 0;
    char extra = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &x, &comma, &y, &extra) == 3 && comma == ',';
}
} // namespace

TEST(BrainProcess, TwoBrainsPlayWholeGamesThroughAReferee) {
    // On 20 by 20, and on the sizes of today's tournaments and the largest.
    for (const int32_t size : {20, 20, 20, 15, 15, 22}) {
        SCOPED_TRACE(std::to_string(size) + " by " + std::to_string(size));
        BrainProcess first, second;
        for (BrainProcess* b : {&first, &second}) {
            b->Send("START " + std::to_string(size));
            ASSERT_EQ(b->Receive(), "OK");
        }
        cGameArray board(Side::X, size); // the referee's board: 'x' moved first
        first.Send("BEGIN");
        BrainProcess* mover = &first;
        BrainProcess* waiting = &second;
        std::string reply = first.Receive();
        int moves = 0;
        while (true) {
            int x = 0, y = 0;
            ASSERT_TRUE(ParsePoint(reply, x, y)) << "move " << moves << ": " << reply;
            ASSERT_TRUE(board.PlaceStone({x + 1, y + 1})) << "illegal move " << reply;
            ++moves;
            if (board.Winner() != 'n' || moves == size * size) break;
            waiting->Send("TURN " + reply);
            std::swap(mover, waiting);
            reply = mover->Receive();
        }
        EXPECT_NE(board.Winner(), 'n') << "the game ended without five";
        EXPECT_EQ(first.messages + second.messages, moves); // one MESSAGE line a move
        first.Send("END");
        EXPECT_EQ(first.WaitExit(2000), 0);
        EXPECT_EQ(first.Receive(100), "<closed>");
        second.CloseInput(); // the end of input ends the brain too
        EXPECT_EQ(second.WaitExit(2000), 0);
    }
}

TEST(BrainProcess, HostileInputGetsRepliesNotCrashes) {
    BrainProcess brain;
    brain.Send(std::string(10 * 1024 * 1024, 'Z'));
    EXPECT_EQ(brain.Receive().rfind("ERROR ", 0), 0u);
    brain.Send(std::string("\x00\x01\xfe\xff garbage", 13));
    EXPECT_EQ(brain.Receive().rfind("UNKNOWN ", 0), 0u);
    // A byte 26 inside a line is a character like any other, not the end of the input.
    brain.Send("HELLO\x1a THERE");
    EXPECT_EQ(brain.Receive().rfind("UNKNOWN ", 0), 0u);
    brain.Send("START 20");
    EXPECT_EQ(brain.Receive(), "OK");
    brain.Send("BOARD");
    for (int i = 0; i < 1000; ++i)
        brain.Send(std::to_string(i % 20) + "," + std::to_string(i / 20 % 20) + ",1");
    brain.Send("DONE");
    EXPECT_EQ(brain.Receive().rfind("ERROR ", 0), 0u); // points given twice
    // A thousand games in a row: the memory stays flat.
    auto games = [&](int count) {
        for (int game = 0; game < count; ++game) {
            brain.Send("RESTART");
            brain.Send("TURN 9,9");
            brain.Send("TURN 10,10");
            ASSERT_EQ(brain.Receive(), "OK");
            int x = 0, y = 0;
            ASSERT_TRUE(ParsePoint(brain.Receive(), x, y));
            const std::string second = brain.Receive();
            ASSERT_TRUE(ParsePoint(second, x, y) || second.rfind("ERROR ", 0) == 0) << second;
        }
    };
    games(100);
    const long before = brain.ResidentKb();
    games(1000);
    const long after = brain.ResidentKb();
    ASSERT_GT(before, 0);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's quarantine keeps freed memory, so the resident size
    // grows with every allocation; LeakSanitizer checks for leaks there instead.
    std::cout << "note: skipped the flat-memory check under AddressSanitizer (" << before
              << " kB before, " << after << " kB after)\n";
#else
    EXPECT_LT(after - before, 1024) << before << " kB before, " << after << " kB after";
#endif
    brain.Send("BOARD");
    brain.Send("9,9,1");
    brain.CloseInput(); // cut off inside BOARD
    EXPECT_EQ(brain.WaitExit(2000), 0);
    EXPECT_EQ(brain.Rest(), "");
}

TEST(BrainProcess, TheLevelIsACommandLineOption) {
    TempDir dir;
    // x has four in a row with one end open: sharp and classic both complete five.
    const std::string game = "START 15\nBOARD\n3,7,1\n4,7,1\n5,7,1\n6,7,1\n2,7,2\n0,0,2\n1,1,2\n"
                             "9,9,2\nDONE\nEND\n";
    using Args = std::vector<std::vector<std::string>>;
    for (const std::vector<std::string>& args : Args{{"--level", "sharp"},
                                                     {"--level", "classic"},
                                                     {"--level", "beginner"},
                                                     {"--level", "strong", "--threads", "3"},
                                                     {"--threads", "2", "--level", "sharp"}}) {
        const ProcessResult r = RunProcess(BrainBinary(), args, dir.Path, {.Input = game});
        EXPECT_EQ(r.Status, 0) << args[1] << ": " << r.Err;
        EXPECT_NE(r.Out.find("\n7,7\n"), std::string::npos) << args[1] << ": " << r.Out;
    }
    for (const std::vector<std::string>& args : Args{{"--level", "hard"},
                                                     {"--level"},
                                                     {"sharp"},
                                                     {"--threads", "0"},
                                                     {"--threads", "65"},
                                                     {"--threads", "two"},
                                                     {"--threads", "2", "--threads", "3"},
                                                     {"--level", "sharp", "--level", "strong"}}) {
        const ProcessResult r = RunProcess(BrainBinary(), args, dir.Path, {.Input = "END\n"});
        EXPECT_EQ(r.Status, 2) << args.back();
        EXPECT_NE(r.Err.find("usage: pbrain-fiverow [--level"), std::string::npos) << r.Err;
    }
}
