/*
 * Dresses the trunk and the head with looks copied from the template. The constructors find the
 * child nodes and fix their depths once; the setters then remember each id and return early when
 * it repeats. Skin colour is a tint on the renderer that shows the look, so a new skin look is
 * tinted again right after it is copied.
 */
#include "characters/parts/body.h"

#include "characters/character_looks.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

namespace CharacterParts {

namespace {
constexpr const char* BACK_SUFFIX = "Back";
}  // namespace

Body::Body(engine::Node* node) : CharacterComponent(node) {
    if (engine::Node* sprite = SpriteTrans()) sprite->SetLocalZ(SPRITE_Z);
    tops.Reset(node->Find("Tops"));
    topsBack.Reset(node->Find("Tops/Back"));
    topsIcon.Reset(node->Find("Tops/Icon"));
    pants.Reset(node->Find("Pants"));
    if (tops) tops->SetLocalZ(TOPS_Z);
    if (topsBack) topsBack->SetLocalZ(TOPS_BACK_Z);
    if (topsIcon) topsIcon->SetLocalZ(TOPS_ICON_Z);
    if (pants) pants->SetLocalZ(PANTS_Z);
}

bool Body::SetBody(int id, Color32 color) {
    // A repeated id leaves the colour alone as well, so a change of colour only has to go through
    // SetBodyColor.
    if (id == bodyId) return false;
    bodyId = id;
    // Copy may add a renderer or answer null, so the cached handle is renewed before the tint uses
    // it. Tint ignores null.
    spriteRenderer.Reset(CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::BODY_LOOKS, id), Transform()));
    SetBodyColor(color);
    return true;
}

void Body::SetBodyColor(Color32 color) {
    bodyColor = color;
    Tint(Renderer(), color);
}

void Body::SetTops(int id) {
    if (id == topsId) return;
    topsId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::TOPS_LOOKS, id), tops.Get());
    // The back is a look of its own beside the front: id 5 gives "Model/Body/Tops/5Back".
    std::string back = CharacterLooks::PathOf(CharacterLooks::TOPS_LOOKS, id) + BACK_SUFFIX;
    if (CharacterLooks::Find(back)) CharacterLooks::Copy(back, topsBack.Get());
}

void Body::SetTopsIcon(int id) {
    if (id == topsIconId) return;
    topsIconId = id;
    // No prints are drawn; the print's renderer stays empty while its id is kept.
    CharacterLooks::Show(nullptr, topsIcon.Get());
}

void Body::SetPants(int id) {
    if (id == pantsId) return;
    pantsId = id;
    CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::PANTS_LOOKS, id), pants.Get());
}

Head::Head(engine::Node* node) : CharacterComponent(node) {
    node->SetLocalZ(Z);
}

void Head::SetHead(int id) {
    if (id == headId) return;
    headId = id;
    spriteRenderer.Reset(CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::HEAD_LOOKS, id), Transform()));
    // The stored colour is applied to the new look, so callers may set head and colour in either
    // order.
    Tint(Renderer(), color);
}

void Head::SetColor(Color32 value) {
    color = value;
    Tint(Renderer(), value);
}

}  // namespace CharacterParts
