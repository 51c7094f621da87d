#pragma once
#include <functional>

/// Where the game asks for advertisements: only while the advertising shield is down, and with the reward panel in
/// front of an action when the rules allow it.
class MyAdManager {
public:
    MyAdManager() = delete;

    static void MyShowBanner();
    /// After `delay` seconds; the screen controller asks on every entry into a play scene.
    static void MyShowNative(float delay);
    /// The reward panel before `callback`, or the callback at once.
    static void MyShowStartBox(std::function<void()> callback);
    /// The reward panel a frame later before `callback`, or a native advertisement and the callback at once.
    static void MyShowEndBox(std::function<void()> callback);
};
