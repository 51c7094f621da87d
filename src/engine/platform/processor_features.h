#pragma once

namespace engine {

/// SDL works out what the processor can do the first time that anything asks, and does it unguarded: a thread that
/// asks while another is still working it out can be told "nothing" and leave that answer for the rest of the run.
/// SDL then finds no converter for sound samples, and every clip that needs converting fails to load. Asking once on
/// the main thread before any other thread starts settles the answer for every thread after it.
void LearnProcessorFeatures();

}  // namespace engine
