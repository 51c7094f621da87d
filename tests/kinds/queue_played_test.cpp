/*
 * Plays the ticket machine and the number board through driver commands and reads the outcome back
 * from the `items` and `node` answers. InSlot() finds the printed ticket through its parent index,
 * TakeTicket() drags it out and returns its "#index" place, and Shows() reads the digits of any
 * such place. That place still names the same ticket after a second Open(), which starts the game
 * on the data left by the first. The order of taking, removing and reopening therefore decides
 * which number is expected next.
 */
#include <string>
#include <vector>

#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "played_kinds.h"

// The entrance hall's ticket machine and number board under a real finger, with the game started again on the same
// data folder, and tickets that travel to other floors.
namespace {

constexpr int ENTRANCE = 1, CLINICS = 2;
constexpr const char* RECEPTION_VIEW = "camera 12";
constexpr int TICKETS = 10;
constexpr glm::vec2 IN_THE_CABIN{4.4f, 1.2f};
constexpr double RIDE_SECONDS = 4;

struct QueuePlayed : PlayedKinds {
    /// The ticket waiting in the machine's slot, or null.
    json InSlot() {
        // The machine has to be in the `items` answer: Item() gives null otherwise, and turning
        // its missing index into a number throws.
        uint32_t machine = Item("queue_machine")["index"];
        json answer = Run("items");
        for (const json& item : answer["items"])
            if (item["parent"] == machine) return item;
        return nullptr;
    }
    /// The two digits that a ticket or the board shows.
    std::string Shows(const std::string& place) {
        return Run("node " + place + "/0")["sprite"].get<std::string>() +
               Run("node " + place + "/1")["sprite"].get<std::string>();
    }
    /// A finger takes the ticket in the slot by its top, above whoever waits at the machine, and brings its foot to
    /// `to`; its place.
    std::string TakeTicket(glm::vec2 to) {
        constexpr float TOP = 0.95f;  // of the ticket's height
        json ticket = InSlot();
        EXPECT_FALSE(ticket.is_null());
        if (ticket.is_null()) return {};
        json box = ticket["box"];
        // The grip is the middle of the box's width and 95% of the way up: a box from y 1 to y 2
        // is gripped at 1.95.
        glm::vec2 grip((box[0].get<float>() + box[2].get<float>()) / 2,
                       box[1].get<float>() + (box[3].get<float>() - box[1].get<float>()) * TOP);
        // The finger aims as far from `to` as the grip is from the ticket's own position. With the
        // ticket at (2, 1), the grip at (2, 1.9) and `to` (14.4, 0.6), it ends at (14.4, 1.5).
        glm::vec2 target = to + grip - glm::vec2(ticket["x"].get<float>(), ticket["y"].get<float>());
        Run("drag " + At(grip.x, grip.y) + " " + At(target.x, target.y) + " 0.3");
        Wait(1);
        return Place(ticket);
    }
    void Remove(const std::string& place) {
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(Item(place)["index"].get<uint32_t>())));
        Wait(0.2);
    }
};

}  // namespace

TEST_F(QueuePlayed, TheMachinePrintsTheNextFreeNumberAsEachTicketIsTakenAndRunsDryAtTen) {
    Open(ENTRANCE);
    Run(RECEPTION_VIEW);
    ASSERT_FALSE(InSlot().is_null());
    EXPECT_EQ(Shows(Place(InSlot())), "01");
    Picture("ticket_machine");
    std::vector<std::string> taken;
    for (int n = 1; n <= TICKETS; ++n) {
        taken.push_back(TakeTicket(glm::vec2(14.0f + 0.4f * static_cast<float>(n), 0.6f)));
        EXPECT_EQ(Shows(taken.back()), (n < 10 ? "0" : "") + std::to_string(n));
        // After the tenth ticket the slot is empty, and Place() of a null item would throw.
        if (n < TICKETS) {
            // The number checked is n + 1, so the leading zero stops one pass earlier than above:
            // n = 9 expects "10".
            EXPECT_EQ(Shows(Place(InSlot())), (n < 9 ? "0" : "") + std::to_string(n + 1)) << "at once";
        }
    }
    EXPECT_TRUE(InSlot().is_null()) << "ten are out";
    Picture("ticket_machine_dry");

    // Index 3 is the fourth ticket taken, so "04" is the number that comes back after the restart.
    Remove(taken[3]);
    EXPECT_TRUE(InSlot().is_null()) << "a freed number waits for the next start";
    Open(ENTRANCE);
    ASSERT_FALSE(InSlot().is_null());
    EXPECT_EQ(Shows(Place(InSlot())), "04");
    EXPECT_EQ(Shows(taken[0]), "01") << "a ticket keeps its number";
}

TEST_F(QueuePlayed, ATicketThrownAwayOnAnotherFloorFreesItsNumber) {
    Open(ENTRANCE);
    Run("camera 9");
    std::string first = TakeTicket(IN_THE_CABIN);
    ASSERT_EQ(Item(first)["mapId"], 101) << "the ticket rides in the lift";
    Run("tap elevator_1/Btns/2");
    Wait(RIDE_SECONDS);
    ASSERT_EQ(Run("items")["screen"], CLINICS);
    Remove(first);

    Run("scene 1");
    Run(RECEPTION_VIEW);
    // Number 2 was printed while number 1 was still out, so the freed 1 has to wait until this
    // ticket leaves the slot; then it comes before 3.
    EXPECT_EQ(Shows(Place(InSlot())), "02") << "printed when the first was taken";
    TakeTicket(glm::vec2(14.4f, 0.6f));
    EXPECT_EQ(Shows(Place(InSlot())), "01") << "the number thrown away upstairs is free again";
}

TEST_F(QueuePlayed, AMachineThatIsTakenAwayPrintsNothingOnItsWayOut) {
    Open(ENTRANCE);
    int tickets = Count("number_card");
    // One card in all means it is the one in the slot, so a count of zero later also rules out a
    // replacement.
    ASSERT_EQ(tickets, 1);
    Remove("queue_machine");
    Wait(0.5);
    EXPECT_TRUE(Item("queue_machine").is_null());
    EXPECT_EQ(Count("number_card"), 0) << "the ticket in the slot went with it, and no other came";
    Open(ENTRANCE);
    EXPECT_EQ(Count("number_card"), 0);
}

TEST_F(QueuePlayed, TheNumberBoardCountsOneToTenAndRoundAgainAndKeepsItsNumber) {
    Open(ENTRANCE);
    Run("camera 16");
    EXPECT_EQ(Shows("call_display"), "01");
    for (int tap = 0; tap < 3; ++tap) Run("tap call_display");
    EXPECT_EQ(Shows("call_display"), "04");
    Picture("number_board");
    Open(ENTRANCE);
    Run("camera 16");
    EXPECT_EQ(Shows("call_display"), "04");
    // Six taps on from 4 reach 10, and the seventh wraps to 1, not to 0 or 11.
    for (int tap = 0; tap < 6; ++tap) Run("tap call_display");
    EXPECT_EQ(Shows("call_display"), "10");
    Run("tap call_display");
    EXPECT_EQ(Shows("call_display"), "01");
}
