#pragma once

/// A screen as the UI manager sees it: whether it covers the whole screen, and whether it is open.
class ManagedView {
public:
    virtual ~ManagedView() = default;
    virtual bool IsOpen() const = 0;

    bool isHideScene = false;  // the play scene is not drawn behind it while it is open
};
