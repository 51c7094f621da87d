/*
 * Names the platform kinds and gives each a fixed number.
 */
#pragma once

enum class PlatformType { Editor = 0, PC = 1, Android = 2, IOS = 3 };
