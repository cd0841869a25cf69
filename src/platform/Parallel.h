// Work spread over the machine's cores: each task of a batch runs once, on
// one of up to jobs threads. Callers keep the results in task order, so what
// they print is the same for every number of jobs.
#pragma once

#include <cstddef>
#include <functional>

namespace fiverow::platform {

// The number of cores of the machine, at least 1.
unsigned MachineCores();

// Runs task(i) for every i below count, on up to jobs threads (the calling
// thread among them); returns when all have run. The threads take the tasks
// in the order of i, each its next when it is free; where there are as many
// threads as tasks, every task begins at once. A build without threads, or a
// thread the system refuses, runs them on fewer.
void ParallelFor(size_t count, unsigned jobs, const std::function<void(size_t)>& task);

} // namespace fiverow::platform
