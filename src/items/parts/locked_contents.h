#pragma once

class BaseItem;

/// A holder with a door or a lid: its shelves take drops and its contents answer touches only while it stands open.
/// The holder keeps its own collider either way, so that it can still be tapped open.
void SetContentsReachable(BaseItem& holder, bool reachable);

/// An item arriving in a closed holder (put back there while the scene is built) loses its colliders on arrival;
/// opening the holder gives them back.
void LockArrival(BaseItem& arriving, bool holderOpen);
