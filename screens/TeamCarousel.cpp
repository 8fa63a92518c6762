/*
 * Builds the picker's panel, arrows, buttons and listeners, then steps one index round a ring of
 * places. build() stores the layout and roster first, since the helpers it calls read them:
 * seekBar() makes the bars and fills the strength lists, creatImages() makes one template picture
 * and flag per place. An arrow or touch then goes through step() to teamNameFunction(), which puts
 * the new place's name, frames and strengths on the same few parts.
 */
#include "screens/TeamCarousel.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"

using engine::RefPtr;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

namespace {

// Where the panel shows the name: under the flag.
constexpr engine::Vec2 kNameAt{125.0f, 158.0f};

// A place past the end of the list gives an empty stem, so a short roster changes the frame name
// asked for instead of reading out of bounds.
std::string stemAt(const std::vector<std::string>& stems, int place) {
    return place >= 0 && place < int(stems.size()) ? stems[std::size_t(place)] : std::string();
}

// A team the "team" document does not know shows an empty bar.
float strengthAt(const std::vector<float>& strengths, int place) {
    return place >= 0 && place < int(strengths.size()) ? strengths[std::size_t(place)] : 0.0f;
}

}  // namespace

std::string TeamCarousel::nameAt(int place) const {
    return place >= 0 && place < int(roster.names.size()) ? roster.names[std::size_t(place)].asString() : std::string();
}

// This belongs in the deriving screen's init() and not in the base constructor: seekBar() calls
// strengthOf(), which is pure virtual here and needs the deriving object to exist.
bool TeamCarousel::build(const Look& chosen, Roster teams) {
    look = chosen;
    roster = std::move(teams);
    const engine::Size visible = engine::Director::instance().visibleSize();

    ScreenParts::addPopInBackground(this, look.background, {visible.width * 0.5f, visible.height * 0.5f});

    // The panel and everything on it pops in.
    panel = look.panelIsFile ? ScreenParts::fileSprite("world_cup.png") : frameSprite("world_cup.png");
    panel->setPosition(look.panel);
    panel->setScale(0.2f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    addChild(panel, 0);

    teamPicture = frameSprite(stemAt(roster.pictureStems, 0) + "_team.png");
    teamPicture->setScale(1.2f);
    teamPicture->setPosition(look.picture);
    panel->addChild(teamPicture);
    flag = frameSprite(stemAt(roster.flagStems, 0) + ".png");
    flag->setScale(1.6f);
    flag->setPosition(look.flag);
    panel->addChild(flag);

    // seekBar() has to come first: it creates both bars and fills the lists the next two lines
    // read.
    seekBar();
    battingBar->setScaleX(strengthAt(batting, 0));
    bowlingBar->setScaleX(strengthAt(bowling, 0));

    creatImages();

    // The name on the panel, under the flag.
    shownName = ScreenParts::addTeamName(panel.get(), kNameAt, chosenTeam());

    RefPtr<engine::Menu> menu = engine::Menu::create();
    ScreenParts::addArrows(menu.get(), look.previousArrow, kPrevious, look.nextArrow, kNext,
                           [this](engine::Ref* sender) { leftRightButtonClicked(sender); });
    backButton = ScreenParts::addButton(
        "back_btn.png", "back_touch.png", look.backFrom, [this](engine::Ref* sender) { keyBackClicked(sender); },
        menu.get());
    if (backButton) backButton->runAction(engine::MoveTo::create(0.2f, look.backTo));
    beginButton = ScreenParts::addButton(
        "begin.png", "begin.png", look.beginFrom, [this](engine::Ref* sender) { playClicked(sender); }, menu.get());
    if (beginButton) beginButton->runAction(engine::MoveTo::create(0.2f, look.beginTo));
    addChild(menu, 0);

    auto touches = engine::TouchListenerAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { touchesBegan(t); };
    addEventListener(touches);
    ScreenParts::listenForBackKey(this, [this] { keyBackClicked(this); });
    return true;
}

void TeamCarousel::seekBar() {
    battingBar = ScreenParts::addStrengthBar(panel.get(), look.battingBar, 0.0f);
    bowlingBar = ScreenParts::addStrengthBar(panel.get(), look.bowlingBar, 0.0f);

    batting.clear();
    bowling.clear();
    // Strengths are stored in roster order, so one place number serves names, strengths and stems
    // alike. Names beyond count get entries that no place shows.
    for (const engine::PlistValue& name : roster.names) {
        const TeamStrength strength = strengthOf(name.asString());
        batting.push_back(strength.batting);
        bowling.push_back(strength.bowling);
    }
}

void TeamCarousel::creatImages() {
    teamTemplates.clear();
    flagTemplates.clear();
    // Runs to count, not to the roster's length, so teamNameFunction() finds a template for every
    // index wrapStep() can return.
    for (int place = 0; place < count; ++place) {
        teamTemplates.push_back(frameSprite(stemAt(roster.pictureStems, place) + "_team.png"));
        flagTemplates.push_back(frameSprite(stemAt(roster.flagStems, place) + ".png"));
    }
}

void TeamCarousel::teamNameFunction() {
    playClick(ScreenParts::kPageClick);
    shownName->setString(chosenTeam());
    // The shown pictures take the frames of this place's templates.
    const std::size_t at = std::size_t(index);
    // Swapping the frame leaves the sprite's scale and position as build() set them.
    teamPicture->setSpriteFrame(teamTemplates.at(at)->getSpriteFrame().get());
    flag->setSpriteFrame(flagTemplates.at(at)->getSpriteFrame().get());
    battingBar->setScaleX(strengthAt(batting, index));
    bowlingBar->setScaleX(strengthAt(bowling, index));
}

void TeamCarousel::step(int direction) {
    index = wrapStep(index, direction, count);
    teamNameFunction();
}

void TeamCarousel::leftRightButtonClicked(engine::Ref* sender) {
    // A result of 0 means neither arrow, and the carousel stays put.
    if (const int direction = ScreenParts::arrowDirection(sender, kPrevious, kNext)) step(direction);
}

int TeamCarousel::wrapStep(int index, int direction, int count) {
    // With count 8, back from 0 gives 7, forward from 6 gives 7 and forward from 7 gives 0. A
    // direction of 0 would step forward, which is why leftRightButtonClicked() filters it out.
    if (direction < 0) return index < 1 ? count - 1 : index - 1;
    return index > count - 2 ? 0 : index + 1;
}

void TeamCarousel::touchesBegan(const std::vector<engine::Touch*>& touches) {
    // Each touch that begins in a half steps the carousel once that way.
    for (engine::Touch* touch : touches) {
        // Two fingers landing together, one in each half, step back and forward and end on the
        // same team.
        if (look.previousHalf.contains(touch->location()))
            step(-1);
        else if (look.nextHalf.contains(touch->location()))
            step(+1);
    }
}

void TeamCarousel::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}
