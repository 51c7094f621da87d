#pragma once

namespace engine {

/// Milliseconds since the kernel started this process, so that loading the program counts too; -1 when unknown.
double MillisecondsSinceProcessStart();

}  // namespace engine
