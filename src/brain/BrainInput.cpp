/*
 * Reads the input on a thread of its own, so that a search running on the caller's thread can
 * learn of a stop request. The reader cuts the bytes into lines and queues them under a lock; Next
 * hands them out in order and waits when there are none. Stop requests are also counted while they
 * wait in the queue, which is what Reached looks at.
 */
#include "brain/BrainInput.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace fiverow {

namespace {
// Whether the line's first word is STOP, YXSTOP or END, in any case.
bool AsksToStop(const std::string& line) {
    size_t a = 0;
    while (a < line.size() && (line[a] == ' ' || line[a] == '\t')) ++a;
    std::string word;
    // Eight letters are enough, as the longest word sought has six: "YXSTOPPED" is cut to
    // "YXSTOPPE" and still does not match.
    while (a < line.size() && line[a] != ' ' && line[a] != '\t' && word.size() < 8)
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(line[a++])));
    return word == "STOP" || word == "YXSTOP" || word == "END";
}
} // namespace

struct BrainInput::Shared {
    struct Line {
        std::string Text;
        bool TooLong = false;
        bool Stop = false;
    };
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<Line> Lines;
    bool Ended = false;
    // Atomic, so a search can ask often without taking the lock.
    std::atomic<int> Stops{0};
    std::thread Reader;
};

BrainInput::BrainInput(std::istream& in, size_t maxLine) : State(std::make_shared<Shared>()) {
    // The reader holds the shared state, which outlives this object when
    // the reader is left to the end of the process.
    State->Reader = std::thread([state = State, buffer = in.rdbuf(), maxLine] {
        Shared::Line line;
        bool any = false;
        auto hand = [&] {
            line.Stop = !line.TooLong && AsksToStop(line.Text);
            std::lock_guard<std::mutex> hold(state->Lock);
            // Counted under the same lock that queues the line, so Next cannot take the line and
            // lower the count before it was raised.
            if (line.Stop) ++state->Stops;
            state->Lines.push_back(std::move(line));
            state->Changed.notify_all();
            line = {};
            any = false;
        };
        while (true) {
            const int c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) break;
            // Either character ends a line, so "\r\n" yields an extra empty line, which Brain's
            // loops skip.
            if (c == '\n' || c == '\r') {
                hand();
                continue;
            }
            any = true;
            if (line.Text.size() < maxLine)
                line.Text.push_back(static_cast<char>(c));
            else
                line.TooLong = true;
        }
        // A last line without a line end is still handed over.
        if (any) hand();
        std::lock_guard<std::mutex> hold(state->Lock);
        state->Ended = true;
        state->Changed.notify_all();
    });
}

BrainInput::~BrainInput() {
    std::unique_lock<std::mutex> hold(State->Lock);
    // A reader blocked in sbumpc cannot be woken, so the wait is short and the thread is then
    // detached; destroying it while joinable would end the process. A detached reader still uses
    // the stream's buffer, which must outlive it.
    const bool ended =
        State->Changed.wait_for(hold, std::chrono::milliseconds(50), [&] { return State->Ended; });
    hold.unlock();
    if (ended)
        State->Reader.join();
    else
        State->Reader.detach();
}

bool BrainInput::Next(std::string& line, bool& tooLong) {
    std::unique_lock<std::mutex> hold(State->Lock);
    State->Changed.wait(hold, [&] { return !State->Lines.empty() || State->Ended; });
    // Lines queued before the input ended are still given out; false comes only once the queue is
    // empty.
    if (State->Lines.empty()) return false;
    Shared::Line next = std::move(State->Lines.front());
    State->Lines.pop_front();
    // A request stops counting once it is taken, so it cannot cut short a later search.
    if (next.Stop) --State->Stops;
    line = std::move(next.Text);
    tooLong = next.TooLong;
    return true;
}

bool BrainInput::Reached() {
    // True even when other commands stand ahead of the stop in the queue.
    return State->Stops.load() > 0;
}

} // namespace fiverow
