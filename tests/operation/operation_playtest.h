#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/audio/audio_player.h"
#include "framework/consts/layer_const.h"
#include "items/base_item.h"
#include "operation/operation_component.h"
#include "operation/operation_displayer_item.h"
#include "playtest/driver.h"
#include "scene/play/scene.h"

/// The surgery floor of the real game with its operating display brought down, played by the driver's fingers.
/// Set MENDWELL_PICTURES to a folder to keep the pictures that a test takes.
class OperationPlaytest : public ::testing::Test {
protected:
    static constexpr int SURGERY_FLOOR = 3;
    static constexpr float STEP = 0.05f;  // units a finger moves in one frame while it drags

    void Start(unsigned long long seed);
    /// Goes (again) to the surgery floor and finds its display.
    void EnterSurgery();
    /// Brings the display down at once and waits until it rests, showing the menu.
    void OpenDisplay();
    void Run(const std::string& line);
    void Wait(double seconds);

    OperationDisplayerItem* Display() const { return display; }
    OperationComponent* Shown() const { return display ? display->Shown() : nullptr; }
    template <typename Game>
    Game* ShownAs() const {
        return dynamic_cast<Game*>(Shown());
    }
    /// A part of the shown content, or null.
    engine::Node* Part(const std::string& path) const;

    /// A point on the part's collider where a point cast on the layer finds that collider first among the shown
    /// content's parts, as a finger there would; fails the test when there is none.
    glm::vec2 TouchPointOf(const engine::Node* part, int layer = LayerConst::DEFAULT) const;

    void Down(glm::vec2 at, int finger = 0) { driver->Finger("down", finger, at); }
    void Move(glm::vec2 at, int finger = 0) { driver->Finger("move", finger, at); }
    void Up(glm::vec2 at, int finger = 0) { driver->Finger("up", finger, at); }
    void Cancel(glm::vec2 at, int finger = 0) { driver->Finger("cancel", finger, at); }
    void Tap(glm::vec2 at, int finger = 0);
    /// Moves a finger that is down in steps of STEP to `to`, stopping early once `stop` holds; returns where it is.
    glm::vec2 Slide(glm::vec2 from, glm::vec2 to, const std::function<bool()>& stop = nullptr, int finger = 0);

    /// Taps menu entry k and checks that its game is shown.
    void OpenGame(int k);
    /// Taps the shown game's back button and checks that the menu is shown.
    void BackToMenu();

    /// The sounds played since the last call.
    std::vector<std::string> Sounds();
    void Picture(const std::string& name);

    /// Plays the shown game k to its end with fingers, every piece of it finished, and keeps pictures of it at its
    /// start, half way and finished under `name`. Returns the number of pieces it had.
    int PlayGame(int k, const std::string& name);

    /// Plays game k part of the way, one piece finished where it has several, and leaves finger 0 down on the next
    /// piece, holding it where the game drags. Gives the finger's place; `wiping` is the wiping sound's player.
    glm::vec2 HalfWay(int k, engine::Handle<AudioPlayer>& wiping);
    /// Finger 0 down on the piece that game k drags (4, 5, 6, 7 or 8) and moved a little with it held.
    glm::vec2 HoldPiece(int k);
    /// Whether the shown game holds a piece under a finger.
    bool Holding() const;
    /// The item is taken for a patient: its record says it is a character.
    static void MakePatient(BaseItem* item);

    std::unique_ptr<playtest::Driver> driver;
    OperationDisplayerItem* display = nullptr;

private:
    int PlayGerms(const std::string& name);
    int PlayStitches(const std::string& name);
    int PlayWiping(const std::string& name);
    int PlayTiles(const std::string& name);
    int PlayPairs(const std::string& name);
    int PlayInjection(const std::string& name);
    int PlayPins(const std::string& name);
};
