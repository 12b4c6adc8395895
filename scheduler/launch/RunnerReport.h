#pragma once

// What the batch runner says on its report descriptor, which closes when the
// runner is replaced by the program or ends. Right before it replaces itself
// it writes kStarting; a reason after that, or without it, says why the
// program did not start. So a report that ends with kStarting alone means
// the program runs, and one that ends with nothing at all means the runner
// died before it got that far. Plain C++: the runner has no Qt.
namespace runnerreport {

inline constexpr char kStarting[] = "starting\n";

}  // namespace runnerreport
