#pragma once

// Descriptors a process holds that the programs it starts must not get.
// Plain POSIX and C++, shared by the scheduler and its batch runner.

namespace descriptors {

// Where closeOnExecFrom() stops when it has to mark descriptors one by one.
// Call before fork: sysconf() is not safe between fork and exec.
int markLimit();

// Marks every descriptor from `first` on close-on-exec: all at once where
// the kernel has close_range(2), else each one below `limit`. Only
// async-signal-safe calls, so a child may use it between fork and exec.
void closeOnExecFrom(int first, int limit);

// As above, with markLimit(); not between fork and exec.
void closeOnExecFrom(int first);

}  // namespace descriptors
