#include "desktop/CareerAutoplay.h"

#include <memory>
#include <string>

#include "app/LoadingScene.h"
#include "batting/GamePlay.h"
#include "career/CareerShape.h"
#include "competition/Match.h"
#include "competition/PointTable.h"
#include "data/MatchSchedule.h"
#include "data/TeamData.h"
#include "desktop/Autoplayer.h"
#include "engine/director/DesignSize.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/SpriteFrameCache.h"
#include "screens/CrossMatch.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/SelectOpponent.h"
#include "screens/SelectT20Opponent.h"
#include "screens/T20.h"
#include "screens/TossClass.h"
#include "screens/Tournament.h"
#include "screens/WinningScene.h"

namespace {

using engine::Vec2;

// A person's pause before pressing the button of a screen that has just come up.
constexpr double kLook = 0.8;
// The arrows that step the team pickers on.
constexpr Vec2 kWorldCupNextArrow{1130, 360};
// Fractions of the design size: at 1280 x 720 this is about (1129, 360), within a point of the
// World Cup arrow, and the previous arrow comes to about (150, 350).
constexpr Vec2 kT20NextArrow{engine::kDesignSize.width * 0.882f, engine::kDesignSize.height * 0.5f};
constexpr Vec2 kT20PreviousArrow{engine::kDesignSize.width * 0.117f, engine::kDesignSize.height * 0.486f};
// The points table's group headers.
constexpr Vec2 kFirstGroupHeader{320, 567};
constexpr Vec2 kSecondGroupHeader{957, 567};

// What the player remembers between screens.
struct Career {
    // Set by the trophy step and read on the next visit to the main menu, where it ends the run
    // instead of starting the mode again.
    bool won = false;
    // Counted from 0; t20Place adds 1 for printing. The World Cup steps leave it alone.
    int page = 0;  // the T20 fixture started last
};

// The first enabled button under the node that is shown (with all its parents inside the
// node) and matches.
engine::MenuItemImage* findButton(engine::Node* node, const std::function<bool(engine::MenuItemImage&)>& match) {
    // A hidden node cuts off its whole subtree, so a button in a closed panel is not found even if
    // its own visible flag is set. Parents above the starting node are not looked at.
    if (!node || !node->isVisible()) return nullptr;
    if (auto* item = dynamic_cast<engine::MenuItemImage*>(node); item && item->isEnabled() && match(*item)) return item;
    // Depth first in child order. A button that fails the match still has its own children
    // searched.
    for (const auto& child : node->children())
        if (engine::MenuItemImage* found = findButton(child.get(), match)) return found;
    return nullptr;
}

// Null when no shown, enabled button has the tag, so callers test the result before tapping.
engine::MenuItemImage* buttonTagged(engine::Node* node, int tag) {
    return findButton(node, [tag](engine::MenuItemImage& item) { return item.tag() == tag; });
}

// Finds a button by the picture it shows instead of its tag. If the cache gives no frame for the
// name, nothing matches and the result is null.
engine::MenuItemImage* buttonShowing(engine::Node* node, const std::string& frame) {
    engine::SpriteFrame* picture = engine::SpriteFrameCache::instance().getSpriteFrameByName(frame);
    return findButton(node, [picture](engine::MenuItemImage& item) {
        return picture && item.normalImage() && item.normalImage()->isFrameDisplayed(picture);
    });
}

std::string nameOf(const std::shared_ptr<TeamData>& team) { return team ? team->getTeamName() : std::string("?"); }

// Where a World Cup match stands in the career, as the career lines name it: the player's
// league match of six, and which of the league's fixtures it is.
std::string worldCupPlace(const Match& match) {
    if (!match.getSpecialMatch().empty()) return "world cup " + match.getSpecialMatch();
    auto schedule = MatchSchedule::createMatchSchedule(nameOf(match.getTeamA()));
    for (int i = 0; i < 6; ++i)
        if (schedule->getMatchNo(i) == match.getMatchNum())
            return "world cup league " + std::to_string(i + 1) + "/6 (fixture " + std::to_string(match.getMatchNum()) +
                   " of " + std::to_string(CareerShape::kLeagueFixtures) + ")";
    return "world cup fixture " + std::to_string(match.getMatchNum());
}

// The number comes from the page tapped in the fixture picker, not from the match: page 2 reads
// "t20 fixture 3/7".
std::string t20Place(const Career& career, const Match& match) {
    return "t20 fixture " + std::to_string(career.page + 1) + "/7" + (match.getisPlayed() ? " (replay)" : "");
}

// The result screen: the result lines, then a win goes on and anything else ends the run.
bool reportAndGoOn(Autoplayer& a, GameOver& result, const std::string& place) {
    Autoplayer::reportResult(a, result);
    const Match& match = *result.view().match;
    const std::string player = nameOf(match.getTeamA());
    const std::string opponent = nameOf(match.getTeamB());
    switch (result.view().result) {
        case GameOver::Result::Win: a.say(place + ": " + player + " beat " + opponent); return true;
        case GameOver::Result::Loss: a.say("career stops: " + player + " lost to " + opponent + " in " + place); break;
        case GameOver::Result::Tie: a.say("career stops: " + player + " tied with " + opponent + " in " + place); break;
    }
    a.finish();
    return false;
}

// The main menu: start the mode (the resume dialog comes up when its career is under way),
// or end the run once the competition has been won.
void atMenu(Autoplayer& a, GameMenu& menu, Career& career, int tile) {
    if (career.won) {
        if (a.stage() == 0) {
            // Any value but 0 would do: it keeps finish() from being called again on the next
            // frame.
            a.stage() = 9;
            a.finish();
        }
        return;
    }
    // Nothing here sets stage 1, so startMode has to do it; until then it is called again each
    // frame.
    if (a.stage() == 0) {
        Autoplayer::startMode(a, menu, tile);
        return;
    }
    if (a.stage() != 1 || !a.idle()) return;
    // With no career under way there is no resume button, and this lookup repeats until the screen
    // changes.
    if (engine::MenuItemImage* resume = buttonTagged(&menu, GameMenu::kResume)) {
        a.stage() = 2;
        a.wait(0.5);
        a.tapNode(*resume);
    }
}

// A team picker: step the carousel a few places on, then begin.
void pickTeam(Autoplayer& a, engine::MenuItemImage* begin, int teams, Vec2 nextArrow) {
    if (a.stage() != 0 || a.onScreenFor() < 0.5 || !begin) return;
    a.stage() = 1;
    // The cast drops the fraction, so with 8 teams a draw of 3.7 gives three taps and a draw below
    // 1 keeps the team shown. The loop only queues gestures; they are carried out over the
    // following frames.
    for (int steps = int(a.uniform(0, teams)); steps > 0; --steps) {
        a.tap(nextArrow);
        a.wait(0.25);
    }
    a.wait(0.5);
    a.tapNode(*begin);
}

void installSharedSteps(Autoplayer& a) {
    // Does nothing, but has to be registered: a screen without a step ends the run as a failure.
    a.on<LoadingScene>([](Autoplayer&, LoadingScene&) {});
    a.on<TossClass>(Autoplayer::callToss);
    a.on<GamePlay>(Autoplayer::playMatch);
}

}  // namespace

void CareerAutoplay::installWorldCup(Autoplayer& a) {
    auto career = std::make_shared<Career>();
    installSharedSteps(a);
    a.on<GameMenu>([career](Autoplayer& a, GameMenu& menu) { atMenu(a, menu, *career, GameMenu::kWorldCupTile); });
    a.on<Tournament>([](Autoplayer& a, Tournament& picker) {
        pickTeam(a, picker.view().beginButton, CareerShape::kWorldCupTeams, kWorldCupNextArrow);
    });
    a.on<SelectOpponent>([](Autoplayer& a, SelectOpponent& picker) {
        if (a.stage() != 0 || a.onScreenFor() < kLook || picker.view().pages->isGliding()) return;
        a.stage() = 1;
        // The picker opens on the furthest fixture won through to: the one to play.
        const int page = picker.view().pages->currentPageIndex();
        if (picker.isLocked(page) || !picker.view().playButton) {
            a.fail("the fixture picker shows no open fixture (page " + std::to_string(page + 1) + ")");
            return;
        }
        a.tapNode(*picker.view().playButton);
    });
    a.on<GameOver>([](Autoplayer& a, GameOver& result) {
        if (a.stage() != 0 || a.onScreenFor() < 0.5 || !result.view().match) return;
        a.stage() = 1;
        if (!reportAndGoOn(a, result, worldCupPlace(*result.view().match))) return;
        if (engine::MenuItemImage* next = buttonTagged(&result, GameOver::kContinue)) {
            a.wait(0.5);
            a.tapNode(*next);
        } else {
            a.fail("the World Cup result screen has no continue button");
        }
    });
    a.on<PointTable>([](Autoplayer& a, PointTable& table) {
        if (a.stage() != 0 || a.onScreenFor() < kLook) return;
        a.stage() = 1;
        // A look at both groups, then on to the next fixture.
        a.tap(kSecondGroupHeader);
        a.wait(0.8);
        a.tap(kFirstGroupHeader);
        a.wait(0.5);
        if (engine::MenuItemImage* next = buttonShowing(&table, "continue.png"))
            a.tapNode(*next);
        else
            a.fail("the points table has no continue button");
    });
    a.on<CrossMatch>([](Autoplayer& a, CrossMatch& bracket) {
        if (a.stage() != 0 || a.onScreenFor() < kLook) return;
        a.stage() = 1;
        if (!bracket.playerMatch() || !bracket.view().playButton) {
            a.fail("the bracket has no match for the player's team");
            return;
        }
        a.tapNode(*bracket.view().playButton);
    });
    a.on<WinningScene>([career](Autoplayer& a, WinningScene& trophy) {
        // The continue button slides up into view first.
        if (a.stage() != 0 || a.onScreenFor() < 1.5 || !trophy.view().match) return;
        a.stage() = 1;
        const Match& match = *trophy.view().match;
        a.say(worldCupPlace(match) + ": " + nameOf(match.getTeamA()) + " beat " + nameOf(match.getTeamB()));
        a.say("world cup won by " + nameOf(match.getTeamA()));
        career->won = true;
        a.tapNode(*trophy.view().continueButton);
    });
}

void CareerAutoplay::installT20(Autoplayer& a) {
    auto career = std::make_shared<Career>();
    installSharedSteps(a);
    a.on<GameMenu>([career](Autoplayer& a, GameMenu& menu) { atMenu(a, menu, *career, GameMenu::kT20Tile); });
    a.on<T20>([](Autoplayer& a, T20& picker) {
        pickTeam(a, picker.view().beginButton, CareerShape::kT20Franchises, kT20NextArrow);
    });
    a.on<SelectT20Opponent>([career](Autoplayer& a, SelectT20Opponent& picker) {
        engine::PageView& pages = *picker.view().pages;
        if (a.stage() != 0 || a.onScreenFor() < kLook || pages.isGliding() || !a.idle()) return;
        // The furthest open fixture is the next one the league counts.
        int target = 0;
        for (int page = 0; page < int(pages.pageCount()); ++page)
            if (!picker.isLocked(page)) target = page;
        const int current = pages.currentPageIndex();
        if (current != target) {
            a.tap(current < target ? kT20NextArrow : kT20PreviousArrow);
            a.wait(0.5);
            return;
        }
        a.stage() = 1;
        career->page = target;
        a.tapNode(*picker.view().playButton);
    });
    a.on<GameOver>([career](Autoplayer& a, GameOver& result) {
        if (a.stage() != 0 || a.onScreenFor() < 0.5 || !result.view().match) return;
        a.stage() = 1;
        if (!reportAndGoOn(a, result, t20Place(*career, *result.view().match))) return;
        // The league goes on from the main menu's resume.
        if (engine::MenuItemImage* menu = buttonTagged(&result, GameOver::kMainMenu)) {
            a.wait(0.5);
            a.tapNode(*menu);
        } else {
            a.fail("the T20 result screen has no main menu button");
        }
    });
    a.on<WinningScene>([career](Autoplayer& a, WinningScene& trophy) {
        if (a.stage() != 0 || a.onScreenFor() < 1.5 || !trophy.view().match) return;
        a.stage() = 1;
        const Match& match = *trophy.view().match;
        a.say(t20Place(*career, match) + ": " + nameOf(match.getTeamA()) + " beat " + nameOf(match.getTeamB()));
        a.say("t20 league won by " + nameOf(match.getTeamA()));
        career->won = true;
        a.tapNode(*trophy.view().continueButton);
    });
}
