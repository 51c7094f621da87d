#pragma once
#include "characters/parts/character_component.h"

namespace CharacterParts {

/// The hips and trunk: the skin sprite, the tops with their back and print, and the pants.
class Body : public CharacterComponent {
public:
    static constexpr double SPRITE_Z = -10e-5;
    static constexpr double TOPS_Z = -13e-5;
    static constexpr double TOPS_BACK_Z = 14e-5;
    static constexpr double TOPS_ICON_Z = -1e-5;
    static constexpr double PANTS_Z = -11e-5;

    explicit Body(engine::Node* node);

    /// The skin look of `id`; true when the id changed (the colour is then applied as well).
    bool SetBody(int id, Color32 color);
    void SetBodyColor(Color32 color);
    /// The tops look of `id`; the back changes only where the template draws one for that id.
    void SetTops(int id);
    /// The print on the tops: kept and archived; no print pictures are shipped.
    void SetTopsIcon(int id);
    void SetPants(int id);

    engine::Handle<engine::Node> tops, topsBack, topsIcon, pants;
    int bodyId = 0, topsId = 0, topsIconId = 0, pantsId = 0;
    Color32 bodyColor{255, 255, 255, 255};
};

/// The head's skin sprite; faces and hair are parts of their own.
class Head : public CharacterComponent {
public:
    static constexpr double Z = -12e-5;

    explicit Head(engine::Node* node);
    void SetHead(int id);
    void SetColor(Color32 value);

    int headId = 0;
    Color32 color{255, 255, 255, 255};
};

}  // namespace CharacterParts
