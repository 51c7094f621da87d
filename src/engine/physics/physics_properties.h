#pragma once

namespace engine {

class Node;

/// Turns the physics properties that a template carries on its nodes into components, for the subtree of `root`.
/// A template may equally carry the components themselves; these are the names the content uses:
///
///   body          "kinematic" or "dynamic": a Body on the node (dynamic ones are rope links)
///   body-mass     number, the link's mass (default 1)
///   body-damping  number per second, slowing both moving and turning (default 1.5)
///   hinge         a HingeJoint on the node, tied to the body of the node at this path; the path is looked up from
///                 the node's parent, then from each ancestor in turn, and may name an ancestor itself ("Link3",
///                 "Chain/Link3", "Machine"). An empty value is a joint that ties nothing until the game ties it (a
///                 rope's end, say).
///   hinge-anchor  "x,y" in the node's local units (default the node's origin)
///
/// A body that needs two joints, as a chain's end link does, carries the second on a child node: a joint belongs to
/// the body on its node or the nearest ancestor's. Bodies are made before joints, so a joint may name any node.
/// Unknown values are logged with the node's name and ignored.
void ApplyPhysicsProperties(Node& root);

}  // namespace engine
