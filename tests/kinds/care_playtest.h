#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "kind_playtest.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Where;
using test_support::Xy;

/// A place of the real game where a finger carries people and holds tools and food to their faces.
struct CarePlaytest : KindPlaytest {
    static constexpr float HIPS_TO_MIDDLE = 0.6f;  // units from the hips to where a finger takes a person
    static constexpr int STEPS = 10;               // finger moves along a held path

    CharacterItem* Person(const std::string& id) { return Item<CharacterItem>(id); }

    static glm::vec2 Mouth(CharacterItem* c) { return Where(c->GetFace()->mouth.Get()); }

    /// Brings both ends of a drag into view, so that the finger never nears an edge that scrolls.
    void Frame(glm::vec2 from, glm::vec2 to) { Run("camera " + std::to_string((from.x + to.x) / 2)); }

    /// Picks the person up by the middle and lets her go at `to`.
    void Carry(CharacterItem* c, glm::vec2 to) {
        glm::vec2 from = Where(c->GetBody()->Transform()) + glm::vec2(0, HIPS_TO_MIDDLE);
        Frame(from, to);
        Run("drag " + At(from) + " " + At(to) + " 0.3");
        Run("wait 1.5");
    }

    /// Finger 1 takes what lies at `place` and moves it, step by step, to `to`, where it stays down.
    void HoldAt(const std::string& place, glm::vec2 to) {
        glm::vec2 from = driver->PlaceToWorld(place);
        Frame(from, to);
        Run("down 1 " + Xy(from));
        for (int step = 1; step <= STEPS; ++step)
            Run("move 1 " + Xy(from + (to - from) * (static_cast<float>(step) / STEPS)));
    }
    void LetGo() {
        Run("up 1");
        Run("wait 1");
    }
    /// Holds the thing at `place` to the mouth a moment and lets go there.
    void Feed(const std::string& place, CharacterItem* c) {
        HoldAt(place, Mouth(c));
        Run("wait 0.3");
        LetGo();
    }
};
