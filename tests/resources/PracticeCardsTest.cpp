// The practice menu's picture against its invisible buttons: "Practice.jpg" draws a bowl card
// and a bat card, and a tap anywhere on a card must choose that card, its picture at the top
// as much as its word at the foot.
#include "tests/support/ScreenFixture.h"

#include "batting/GameNetPractice.h"
#include "batting/NetPractice.h"

namespace {

using PracticeCardsTest = ScreenFixture;

// Where the painter puts the two cards: 360 wide around x 440 and 840, from y 44 to 440.
constexpr float kCardHalfWidth = 180, kCardBottom = 44, kCardTop = 440;

TEST_F(PracticeCardsTest, EveryPartOfACardChoosesIt) {
    struct Card {
        const char* name;
        float x;
        bool batting;
    };
    const Card cards[] = {{"bowl", 440, false}, {"bat", 840, true}};
    // Just inside each corner, the picture's middle and the word's middle.
    const float inset = 12;
    for (const Card& card : cards) {
        const engine::Vec2 spots[] = {
            {card.x - kCardHalfWidth + inset, kCardTop - inset},
            {card.x + kCardHalfWidth - inset, kCardTop - inset},
            {card.x, 300},
            {card.x, 116},
            {card.x - kCardHalfWidth + inset, kCardBottom + inset},
            {card.x + kCardHalfWidth - inset, kCardBottom + inset},
        };
        for (engine::Vec2 spot : spots) {
            SCOPED_TRACE(std::string(card.name) + " at " + std::to_string(int(spot.x)) + "," +
                         std::to_string(int(spot.y)));
            game.run(NetPractice::scene());
            game.frame();
            game.tap(spot.x, spot.y);
            game.advance(0.2);
            GameNetPractice* nets = game.layer<GameNetPractice>();
            ASSERT_TRUE(nets);
            EXPECT_EQ(nets->view().batting, card.batting);
        }
    }
}

}  // namespace
