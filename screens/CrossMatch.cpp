/*
 * Builds the World Cup knockout bracket from a career and starts the player's match from it. While
 * the screen is set up, each round's slots are gathered in the left and right lists, dressed from
 * the career's recorded results, and the lists are emptied for the next round. The play button
 * asks for the match of the latest stage reached; it either opens the toss over the bracket or
 * puts up a notice saying why there is none, from which a new World Cup can be started.
 */
#include "screens/CrossMatch.h"

#include <algorithm>
#include <cctype>

#include <tuple>

#include "career/ResultFields.h"
#include "competition/WorldCupMatches.h"
#include "data/CareerReset.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/scene/SpriteFrameCache.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"
#include "screens/TossClass.h"
#include "screens/Tournament.h"

namespace {

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

const char* const kSlotFrame = "tnmbtn.png";
// A drawn team's name stands on a plate under its badge, whose top tucks under the badge's rim.
constexpr float kPlateBelow = 54.0f;
constexpr float kNameSize = 24.0f;
constexpr float kNameWidth = 112.0f;  // the plate's inside

// Bound by position, so the table must keep the order quarter-finals, semi-finals, final.
const KnockoutRound& kQuarterFinals = KnockoutRounds::kRounds[0];
const KnockoutRound& kSemiFinals = KnockoutRounds::kRounds[1];
const KnockoutRound& kFinal = KnockoutRounds::kRounds[2];

// A bracket slot: a side of a knockout result.
struct Slot {
    const char* fixture;
    // Must refer to one of the two shared fields below, not a copy: dress tells the sides apart by
    // address.
    const TextField& side;
};
const TextField& kA = ResultFields::kTeamA;
const TextField& kB = ResultFields::kTeamB;

// The round as the player reads it.
const char* titleOf(const KnockoutRound& round) {
    // Only two stages are named; whatever else is passed reads as the final.
    switch (round.stage) {
        case WorldCupStage::QuarterFinal: return "The Quarter-Finals";
        case WorldCupStage::SemiFinal: return "The Semi-Finals";
        default: return "The Final";
    }
}

}  // namespace

engine::RefPtr<engine::Scene> CrossMatch::scene(WorldCupCareer career) {
    return engine::sceneWithLayer<CrossMatch>(std::move(career));
}

// Lower-cases the name and drops its spaces, so "New Zealand" gives "newzealand (2).png". Other
// characters, such as hyphens, stay and must appear in the frame's name too.
std::string CrossMatch::pictureName(const std::string& team) {
    std::string name;
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold for accented letters.
    for (char c : team)
        if (c != ' ') name += char(std::tolower(static_cast<unsigned char>(c)));
    return name + " (2).png";
}

bool CrossMatch::init() {
    if (!Layer::init()) return false;

    // The background is optional: if the picture yields no sprite, the bracket is built without
    // it.
    if (RefPtr<Sprite> background = Sprite::create("bg.jpg")) {
        background->setPosition(640, 360);
        addChild(background, -1);
    }
    RefPtr<Sprite> trophy = frameSprite("trophy.png");
    trophy->setPosition(638, 348);
    addChild(trophy, 0);

    struct Line {
        const char* frame;
        Vec2 at;
        bool mirrored;
    };
    // One picture serves both halves of the screen, with the copies on the left flipped.
    const Line kLines[] = {{"line_01.png", {206, 480}, true},   {"line_01.png", {206, 208}, true},
                           {"line_01.png", {1071, 480}, false}, {"line_01.png", {1071, 208}, false},
                           {"line_02.png", {413, 307}, true},   {"line_02.png", {864, 307}, false}};
    for (const Line& line : kLines) {
        RefPtr<Sprite> sprite = frameSprite(line.frame);
        sprite->setPosition(line.at);
        if (line.mirrored) sprite->setRotationSkewY(-180.0f);
        addChild(sprite, 0);
        // The four side lines are the ones the list keeps.
        if (std::string(line.frame) == "line_01.png") lines.push_back(sprite);
    }

    // Rows run from the top down, and both lists grow together, so index i is the same row on each
    // side. The setTexture methods rely on that when they pair slots with fixtures.
    for (float y : {551.0f, 412.0f, 272.0f, 152.0f}) {
        addSlot({104, y}, 0);
        leftSlots.push_back(addTeamSlot({104, y}, 4));
        addSlot({1174, y}, 0);
        rightSlots.push_back(addTeamSlot({1174, y}, 4));
    }
    // Has to run before the lists are cleared, since it finds its slots only through them. The
    // sprites themselves live on as children and in teamSlots.
    setTexture();
    leftSlots.clear();
    rightSlots.clear();

    for (float y : {480.0f, 206.0f}) {
        addSlot({311, y}, 0);
        leftSlots.push_back(addTeamSlot({311, y}, 0));
        addSlot({968, y}, 0);
        rightSlots.push_back(addTeamSlot({968, y}, 0));
    }
    // The semi-final slots are made either way; until that stage is reached they keep the plain
    // frame.
    if (career.reached(kSemiFinals)) setTextureSemi();
    leftSlots.clear();
    rightSlots.clear();

    addSlot({517, 338}, 0);
    addSlot({762, 338}, 0);

    RefPtr<engine::Menu> menu = engine::Menu::create();
    backButton = ScreenParts::addButton(
        "back_btn.png", "back_touch.png", {140, 40}, [this](engine::Ref* sender) { keyBackClicked(sender); },
        menu.get());
    playButton = ScreenParts::addButton(
        "bringiton.png", "bringiton_touch.png", {1140, 40}, [this](engine::Ref* sender) { playClicked(sender); },
        menu.get());
    addChild(menu, 0);

    // Unlike the earlier rounds, the final's team slots exist only once it is reached, so
    // teamSlots holds 12 entries before then and 14 after.
    if (career.reached(kFinal)) {
        leftSlots.push_back(addTeamSlot({517, 334}, 0));
        rightSlots.push_back(addTeamSlot({762, 334}, 0));
        setTextureFinal();
        leftSlots.clear();
        rightSlots.clear();
    }

    // The device back key works in every stage; on the no-match notice it is the notice's cancel,
    // and so is Enter: starting a new World Cup takes a press of its own button.
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        // A key the notice takes goes no further, so one press of Back cannot both answer the
        // notice and leave the screen.
        if (ScreenParts::answerDialogKey(key, notice.get(), noticeCancel.get(), noticeCancel.get())) return;
        if (key == engine::KeyCode::Back) keyBackClicked(this);
    };
    addEventListener(keys);
    return true;
}

RefPtr<Sprite> CrossMatch::addSlot(Vec2 at, int z) {
    RefPtr<Sprite> slot = frameSprite(kSlotFrame);
    slot->setPosition(at);
    addChild(slot, z);
    return slot;
}

// Also records the slot in teamSlots, which therefore follows creation order: round by round, row
// by row, left before right.
RefPtr<Sprite> CrossMatch::addTeamSlot(Vec2 at, int z) {
    RefPtr<Sprite> slot = addSlot(at, z);
    teamSlots.push_back(slot);
    return slot;
}

// Puts one side of a fixture's result into a slot. With no team drawn, the slot is left as it was,
// without a plate.
void CrossMatch::dress(Sprite* slot, const std::string& fixture, const TextField& side) {
    const WorldCupResults::Result& drawn = career.results()[fixture];
    // Compares addresses, not contents; a side that is not the team A field itself counts as team
    // B.
    const std::string team = &side == &ResultFields::kTeamA ? drawn.teamA : drawn.teamB;
    if (team.empty()) {
        engine::logLine("bracket: " + fixture + " has no " + side.key + " drawn");
        return;
    }
    // A missing badge is only logged: the slot keeps its plain frame and still gets the name, so
    // the team can be read.
    engine::SpriteFrame* badge = engine::SpriteFrameCache::instance().getSpriteFrameByName(pictureName(team));
    if (!badge) {
        engine::logLine("bracket: no badge \"" + pictureName(team) + "\" for " + team);
    } else {
        slot->setSpriteFrame(badge);
    }
    nameSlot(slot, team);
}

// Reads the slot's position, so the slot must be placed first; plate, name and ring are children
// of the layer, not of the slot, and would not follow if it moved.
void CrossMatch::nameSlot(Sprite* slot, const std::string& team) {
    // The player's team is marked as its row on the points table is: in gold.
    const bool mine = team == career.myTeam();
    const Vec2 at = slot->position();
    RefPtr<Sprite> plate = frameSprite(mine ? "bracket_name_mine.png" : "bracket_name.png");
    plate->setPosition(at.x, at.y - kPlateBelow);
    addChild(plate, 5);
    RefPtr<engine::Label> name = engine::Label::createWithTTF(team, "fonts/Teko-Regular.ttf", kNameSize);
    const float width = name->contentSize().width;
    // Long names shrink and short ones are never enlarged: a label 140 wide is scaled by 112 / 140
    // = 0.8.
    if (width > kNameWidth) name->setScale(kNameWidth / width);
    name->setPosition(at.x, at.y - kPlateBelow);
    addChild(name, 6);
    teamNames.push_back(name);
    if (mine) {
        RefPtr<Sprite> ring = frameSprite("bracket_mine.png");
        ring->setPosition(at);
        addChild(ring, 5);
        playerMarks.push_back(ring);
    }
}

void CrossMatch::setTexture() {
    const auto qf = kQuarterFinals.resultKeys;
    // The first and third quarter-finals fill the left half, the second and fourth the right. The
    // third row on the left, for instance, is i = 2, team A of qf[2].
    const Slot kLeft[] = {{qf[0], kA}, {qf[0], kB}, {qf[2], kA}, {qf[2], kB}};
    const Slot kRight[] = {{qf[1], kA}, {qf[1], kB}, {qf[3], kA}, {qf[3], kB}};
    // Row by row, the left slot then the right one.
    for (std::size_t i = 0; i < leftSlots.size() && i < 4; ++i) {
        dress(leftSlots[i].get(), kLeft[i].fixture, kLeft[i].side);
        dress(rightSlots[i].get(), kRight[i].fixture, kRight[i].side);
    }
}

void CrossMatch::setTextureSemi() {
    // On the right, the second semi-final's team B stands above its team A.
    const auto sf = kSemiFinals.resultKeys;
    const Slot kLeft[] = {{sf[0], kA}, {sf[0], kB}};
    const Slot kRight[] = {{sf[1], kB}, {sf[1], kA}};
    for (std::size_t i = 0; i < leftSlots.size() && i < 2; ++i) {
        dress(leftSlots[i].get(), kLeft[i].fixture, kLeft[i].side);
        dress(rightSlots[i].get(), kRight[i].fixture, kRight[i].side);
    }
}

void CrossMatch::setTextureFinal() {
    // The final's team A stands on the right.
    if (leftSlots.empty() || rightSlots.empty()) return;
    dress(leftSlots[0].get(), kFinal.resultKeys[0], kB);
    dress(rightSlots[0].get(), kFinal.resultKeys[0], kA);
}

// Returns the match for the player's team in the latest stage reached, or null. On null the reason
// is written to why, if given, in words meant for the notice; on success why is untouched.
std::shared_ptr<Match> CrossMatch::playerMatch(std::string* why) const {
    // The latest stage first: the earlier flags stay set.
    const KnockoutRound* round = nullptr;
    // Once a round is found the later checks do nothing. With the quarter-final and semi-final
    // flags set but not the final's, the semi-finals are chosen.
    for (const KnockoutRound* stage : {&kFinal, &kSemiFinals, &kQuarterFinals})
        if (!round && career.reached(*stage)) round = stage;
    if (!round) {
        engine::logLine("bracket: no knockout stage reached, no match to start");
        if (why) *why = "No Knockout Match To Play";
        return nullptr;
    }
    const std::string& team = career.myTeam();
    std::shared_ptr<Match> match = WorldCupMatches::knockout(career.draw(), team, *round);
    match->setStage(round->stage);
    match->setIsWcup(true);

    // The draw makes the player's team one side of its own pairing. A stage drawn from the
    // table without it would otherwise start a match against a stranger's opponent and record
    // the player as the winner of someone else's fixture.
    if (!career.results()[match->getSpecialMatch()].between(team)) {
        engine::logLine("bracket: " + team + " is not drawn in " + match->getSpecialMatch());
        // The reason has to make sense without a team name too: an empty one gives, say, "Your
        // Team Is Not In The Semi-Finals".
        if (why) *why = (team.empty() ? std::string("Your Team") : team) + " Is Not In " + titleOf(*round);
        return nullptr;
    }
    return match;
}

void CrossMatch::playClicked(engine::Ref*) {
    playClick();
    // The play button still exists beneath an open notice, so a press is ignored until the notice
    // is closed.
    if (notice && notice->isVisible()) return;
    std::string why;
    if (std::shared_ptr<Match> match = playerMatch(&why))
        // Over the bracket, so the toss's back returns here.
        engine::Director::instance().pushScene(TossClass::scene(match));
    else
        showNotice(why);
}

// The dialog is built on first use and kept; later calls change only the reason and the
// visibility. Until then notice is null, which is why playClicked tests the pointer before asking
// whether it is visible.
void CrossMatch::showNotice(const std::string& why) {
    if (!notice) {
        auto clicked = [this](engine::Ref* sender) { noticeClicked(sender); };
        RefPtr<engine::MenuItemImage> restart =
            engine::MenuItemImage::createWithSpriteFrameNames("restart.png", "restart_touch.png", clicked);
        RefPtr<engine::MenuItemImage> cancel =
            engine::MenuItemImage::createWithSpriteFrameNames("cancel.png", "cancel_touch.png", clicked);
        // Both buttons share one handler, so the tag set here is what tells them apart in
        // noticeClicked.
        for (auto [item, tag, x] : {std::tuple{restart.get(), kRestart, 276.0f}, {cancel.get(), kCancel, 715.0f}}) {
            if (!item) continue;
            item->setTag(tag);
            item->setPosition(x, 153.0f);
        }
        noticeCancel = cancel;
        notice = ScreenParts::dialog("Start A New World Cup?", 250.0f, 1.0f, restart, cancel);
        noticeReason = engine::Label::createWithTTF("", "fonts/Teko-Regular.ttf", 42.0f);
        noticeReason->setPosition(489.0f, 330.0f);
        notice->addChild(noticeReason, 4);
        // Over the bracket and its buttons.
        addChild(notice, 10);
    }
    noticeReason->setString(why);
    notice->setVisible(true);
}

void CrossMatch::noticeClicked(engine::Ref* sender) {
    playClick();
    // The cast is unchecked, so this handler may be wired only to nodes. Any tag but the restart
    // one just hides the notice.
    if (static_cast<engine::Node*>(sender)->tag() == kRestart) {
        // The career is reset while the argument is being built, so the tournament screen starts
        // from the data the reset returns.
        engine::Director::instance().replaceScene(Tournament::scene(CareerReset::resetData()));
    } else {
        notice->setVisible(false);
    }
}

// Reached from both the button and the device key, which pass different senders; the sender is
// therefore ignored.
void CrossMatch::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}
