#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class PaintBoardItem;

/// A paint brush: carried with its tip over a paint board, it paints there in its own colour until it is let go.
class PaintBrushItem : public BaseItem {
public:
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

private:
    /// Starts a stroke on the board under the tip, or goes on with the one begun.
    void CheckPaintBoard(const TouchEventData& touch);

    engine::Handle<PaintBoardItem> targetBoard;  // from the first contact of a drag until it ends
};
