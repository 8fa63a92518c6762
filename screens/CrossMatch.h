// CrossMatch: the World Cup knockout bracket, the way back into the career once the league
// stage is over. Four quarter-finals down the two sides, the two semi-finals inside them and
// the final around the trophy; every pairing drawn so far shows its teams' round badges with
// their names beneath (the player's team ringed and named in gold), the rest show empty
// slots. Bring it on pushes the coin toss for the player's match of the latest stage; back
// (button or device key) returns to the main menu. When the player's team has no match to
// play (the table left it out of the stage), bring it on says so and offers a new World Cup
// instead. Every visit builds the bracket afresh from the career it is handed: the stages
// reached and the draw in its results.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/WorldCupCareer.h"
#include "competition/Match.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class CrossMatch : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene(WorldCupCareer career);
    explicit CrossMatch(WorldCupCareer career) : career(std::move(career)) {}

    bool init() override;

    // Dress the slot lists of the stage being built from the draw in the result list.
    void setTexture();
    void setTextureSemi();
    void setTextureFinal();
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);
    // The no-match notice: restart resets the World Cup career and opens the team picker;
    // cancel closes the notice.
    void noticeClicked(engine::Ref* sender);

    static constexpr int kRestart = 51;
    static constexpr int kCancel = 54;

    // The frame of a team's bracket badge: the name in lower case without spaces + " (2).png".
    static std::string pictureName(const std::string& team);
    // A new record of the player's match at the latest stage reached when the bracket was
    // built, or null when there is none (no stage reached, or a stage drawn without the
    // player's team); then `why`, when given, receives the reason as the player reads it.
    std::shared_ptr<Match> playerMatch(std::string* why = nullptr) const;

    // What the built-in player and the tests see of the screen: the bracket as drawn and the
    // parts a person reads or touches. It looks into the layer and lasts as long as the layer.
    struct View {
        // Every team slot, in the order they were built: the quarter-finals row by row (left,
        // right), then the semi-finals the same way, then the final (left, right) once drawn.
        const std::vector<engine::RefPtr<engine::Sprite>>& teamSlots;
        // The names under the drawn badges, in the order of the slots; the gold rings round the
        // player's team's badges.
        const std::vector<engine::RefPtr<engine::Label>>& teamNames;
        const std::vector<engine::RefPtr<engine::Sprite>>& playerMarks;
        engine::MenuItemImage* playButton;
        engine::MenuItemImage* backButton;
        // The no-match notice and its reason line: null until bring it on found no match.
        const engine::RefPtr<engine::Sprite>& notice;
        const engine::RefPtr<engine::Label>& noticeReason;
    };
    View view() const {
        return {teamSlots, teamNames, playerMarks, playButton.get(), backButton.get(), notice, noticeReason};
    }

private:
    engine::RefPtr<engine::Sprite> addSlot(engine::Vec2 at, int z);
    engine::RefPtr<engine::Sprite> addTeamSlot(engine::Vec2 at, int z);
    // One slot takes the badge and the name of the team drawn on `side` of the career's result
    // `fixture`; a pairing not drawn yet leaves the plain slot, and a badge the sheets lack the
    // plain slot with the name, each with a log line.
    void dress(engine::Sprite* slot, const std::string& fixture, const TextField& side);
    // The team's name on its plate under the slot, and the gold ring when it is the player's.
    void nameSlot(engine::Sprite* slot, const std::string& team);
    void showNotice(const std::string& why);

    const WorldCupCareer career;
    std::vector<engine::RefPtr<engine::Sprite>> leftSlots;
    std::vector<engine::RefPtr<engine::Sprite>> rightSlots;
    std::vector<engine::RefPtr<engine::Sprite>> lines;
    std::vector<engine::RefPtr<engine::Sprite>> teamSlots;
    std::vector<engine::RefPtr<engine::Label>> teamNames;
    std::vector<engine::RefPtr<engine::Sprite>> playerMarks;
    engine::RefPtr<engine::MenuItemImage> playButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
    engine::RefPtr<engine::Sprite> notice;
    engine::RefPtr<engine::MenuItemImage> noticeCancel;
    engine::RefPtr<engine::Label> noticeReason;
};
