#pragma once

/// Where a child's depth node stands relative to its parent: Front and Ahead nearer to the viewer, Behind and Back
/// farther. The values are stored in archives.
enum class DepthType { Front = 0, Ahead = 1, Behind = 2, Back = 3 };
