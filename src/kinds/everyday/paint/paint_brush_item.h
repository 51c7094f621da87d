#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/touch_event_data.h"

class PaintBoardItem;

/// A paint brush: carried with its tip over a paint board, it paints there in its own colour until it is let go. The
/// paint comes out of the tip, which trails the finger that holds the brush by its handle.
class PaintBrushItem : public BaseItem {
public:
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    /// Each frame of a drag, once the brush has followed the finger.
    void OnMove() override;

private:
    /// Starts a stroke on the board under the tip, or goes on with the one begun.
    void CheckPaintBoard();
    /// The holding finger, at the tip.
    TouchEventData AtTip() const;

    engine::Handle<PaintBoardItem> targetBoard;  // from the first contact of a drag until it ends
    int fingerId = 0;                            // the finger holding the brush
};
