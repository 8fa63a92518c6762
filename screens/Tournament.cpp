#include "screens/Tournament.h"

#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/actions/Actions.h"
#include "engine/director/EventListener.h"
#include "engine/director/Director.h"
#include "engine/platform/Preferences.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"
#include "screens/SelectOpponent.h"

using engine::RefPtr;
using engine::Sprite;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

namespace {

const char* const kFont = "fonts/Teko-Regular.ttf";
// A touch on either half of the panel band steps the carousel; the buttons sit below it.
const engine::Rect kPreviousHalf{0, 109, 640, 469};
const engine::Rect kNextHalf{640, 109, 640, 469};

std::string entryOf(const engine::PlistArray& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)].asString() : std::string();
}

}  // namespace


engine::RefPtr<engine::Scene> Tournament::scene() { return engine::sceneWithLayer<Tournament>(); }

bool Tournament::init() {
    if (!Layer::init()) return false;
    visibleSize = engine::Director::instance().visibleSize();

    engine::PlistDict about = ListManager::getInstance()->GetPlistData(kAboutDocument.key);
    names = about["Names"].asArray();
    flags = about["Flags"].asArray();

    ScreenParts::addPopInBackground(this, "bg.jpg", {640, 360});

    // The panel and everything on it pops in.
    panel = frameSprite("world_cup.png");
    panel->setPosition(627, 343);
    panel->setScale(0.2f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    addChild(panel, 0);

    const std::string firstFlag = entryOf(flags, 0);
    teamPicture = frameSprite(firstFlag + "_team.png");
    teamPicture->setScale(1.2f);
    teamPicture->setPosition(498, 239);
    panel->addChild(teamPicture);
    flag = frameSprite(firstFlag + ".png");
    flag->setScale(1.6f);
    flag->setPosition(125, 271);
    panel->addChild(flag);

    // Hidden behind the background: it only keeps the choice that begin reads.
    nameLabel = engine::Label::createWithTTF("India", kFont, 42);
    nameLabel->setAnchorPoint({0.0f, 0.0f});
    nameLabel->setPosition(481.08f, 542.21f);
    addChild(nameLabel, -1);
    // What the player reads: the same name on the panel, under the flag.
    shownName = ScreenParts::addTeamName(panel.get(), ScreenParts::kPickerNameAt, nameLabel->getString());

    seekBar();
    battingBar->setScaleX(ScreenParts::strengthAt(batting, 0));
    bowlingBar->setScaleX(ScreenParts::strengthAt(bowling, 0));

    creatImages();

    RefPtr<engine::Menu> menu = engine::Menu::create();
    ScreenParts::addArrows(menu.get(), {150, 360}, kPrevious, {1130, 360}, kNext,
                           [this](engine::Ref* sender) { leftRightButtonClicked(sender); });
    backButton = ScreenParts::addButton("back_btn.png", "back_touch.png", {-300, 59},
                                    [this](engine::Ref* sender) { keyBackClicked(sender); }, menu.get());
    if (backButton) backButton->runAction(engine::MoveTo::create(0.2f, {166, 59}));
    beginButton = ScreenParts::addButton("begin.png", "begin.png", {1580, 59},
                                     [this](engine::Ref* sender) { playClicked(sender); }, menu.get());
    if (beginButton) beginButton->runAction(engine::MoveTo::create(0.2f, {1115, 59}));
    addChild(menu, 0);

    auto touches = engine::TouchListenerAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { touchesBegan(t); };
    addEventListener(touches);
    ScreenParts::listenForBackKey(this, [this] { keyBackClicked(this); });
    return true;
}

void Tournament::seekBar() {
    battingBar = ScreenParts::addStrengthBar(panel.get(), {329, 87}, 0.0f);
    bowlingBar = ScreenParts::addStrengthBar(panel.get(), {330, 40}, 0.0f);

    const engine::PlistDict teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
    batting.clear();
    bowling.clear();
    for (const engine::PlistValue& name : names) ScreenParts::appendStrengths(teams, name.asString(), batting, bowling);
}

void Tournament::creatImages() {
    teamTemplates.clear();
    flagTemplates.clear();
    for (int i = 0; i < kTeamCount; ++i) {
        const std::string stem = entryOf(flags, i);
        teamTemplates.push_back(frameSprite(stem + "_team.png"));
        flagTemplates.push_back(frameSprite(stem + ".png"));
    }
}

void Tournament::teamNameFunction() {
    playClick(ScreenParts::kPageClick);
    nameLabel->setString(entryOf(names, index));
    shownName->setString(nameLabel->getString());
    ScreenParts::showTeam(teamTemplates, flagTemplates, batting, bowling, index, teamPicture.get(), flag.get(),
                          battingBar.get(), bowlingBar.get());
}

int Tournament::stepIndex(int index, int direction) { return ScreenParts::wrapStep(index, direction, kTeamCount); }

void Tournament::step(int direction) {
    index = stepIndex(index, direction);
    teamNameFunction();
}

void Tournament::leftRightButtonClicked(engine::Ref* sender) {
    if (const int direction = ScreenParts::arrowDirection(sender, kPrevious, kNext)) step(direction);
}

void Tournament::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) touchLocation = touches.back()->location();
    ScreenParts::stepOnHalves(touches, kPreviousHalf, kNextHalf, [this](int direction) { step(direction); });
}

void Tournament::playClicked(engine::Ref*) {
    playClick();
    engine::Preferences::instance().setInt(PreferenceKeys::kFirstPlay, 1);
    engine::Director::instance().replaceScene(SelectOpponent::scene(nameLabel->getString()));
}

void Tournament::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}
