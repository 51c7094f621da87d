#include <string>

#include "operation/game1_component.h"
#include "operation/game7_component.h"
#include "operation/main_component.h"
#include "operation_playtest.h"
#include "support/heard_sounds.h"

// The operating display's eight games, each played to its end by fingers over several seeds, so that no draw of their
// random layouts gives a game that cannot be finished.
namespace {

constexpr unsigned long long SEEDS[] = {1, 7, 42, 1234, 98765};

using OperationGamesPlayed = OperationPlaytest;

}  // namespace

TEST_F(OperationGamesPlayed, EveryGameIsPlayedToItsEndAndEachPieceSparklesOverSeveralSeeds) {
    for (unsigned long long seed : SEEDS) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Start(seed);
        OpenDisplay();
        if (seed == SEEDS[0]) Picture("menu");
        for (int k = 1; k <= OperationDisplayerItem::GAME_COUNT; ++k) {
            SCOPED_TRACE("game " + std::to_string(k));
            OpenGame(k);
            Sounds();
            int pieces = PlayGame(k, seed == SEEDS[0] ? "game" + std::to_string(k) : "seed_game" + std::to_string(k));
            if (HasFatalFailure()) return;
            EXPECT_GT(pieces, 0);
            EXPECT_EQ(static_cast<int>(Shown()->Sparkles().size()), pieces);
            auto sounds = Sounds();
            EXPECT_TRUE(test_support::Heard(sounds, "sound_blink"));
            if (k == 1) {
                EXPECT_TRUE(pieces == Game1Component::MIN_GERMS || pieces == Game1Component::MAX_GERMS);
            }
            if (k == 7) {
                EXPECT_TRUE(pieces >= Game7Component::MIN_NEEDLES && pieces <= Game7Component::MAX_NEEDLES);
            }
            BackToMenu();
        }
    }
}
