#include "screens/T20.h"

#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/actions/Actions.h"
#include "engine/director/EventListener.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"
#include "screens/SelectT20Opponent.h"

using engine::RefPtr;
using engine::Sprite;
using ScreenParts::frameSprite;
using ScreenParts::playClick;


engine::RefPtr<engine::Scene> T20::scene() { return engine::sceneWithLayer<T20>(); }

std::string T20::entryOf(int i, const char* key) {
    if (i < 0 || i >= int(names.size())) return {};
    return teams[names[std::size_t(i)].asString()].asDict()[key].asString();
}

bool T20::init() {
    if (!Layer::init()) return false;
    visibleSize = engine::Director::instance().visibleSize();
    const float w = visibleSize.width;
    const float h = visibleSize.height;

    names = engine::Files::instance().readArray("TeamName.plist");
    if (names.size() < std::size_t(kTeamCount))
        engine::logLine("T20: \"TeamName.plist\" lists " + std::to_string(names.size()) +
                        " franchises instead of at least 8");
    teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);

    ScreenParts::addPopInBackground(this, "iplpanel.jpg", {w * 0.5f, h * 0.5f});

    panel = ScreenParts::fileSprite("world_cup.png");
    panel->setPosition(w * 0.489f, h * 0.476f);
    panel->setScale(0.2f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    addChild(panel, 0);

    teamPicture = frameSprite(entryOf(0, "Dress") + "_team.png");
    teamPicture->setScale(1.2f);
    teamPicture->setPosition(w * 0.389f, h * 0.331f);
    panel->addChild(teamPicture);
    flag = frameSprite(entryOf(0, "Flag") + ".png");
    flag->setScale(1.6f);
    flag->setPosition(w * 0.0976f, h * 0.376f);
    panel->addChild(flag);

    seekBar();
    bowlingBar->setScaleX(ScreenParts::strengthAt(bowling, 0));
    battingBar->setScaleX(ScreenParts::strengthAt(batting, 0));

    creatImages();

    // Hidden behind the background: it only keeps the choice that begin reads.
    const std::string first = names.empty() ? std::string() : names[0].asString();
    nameLabel = engine::Label::createWithTTF(first, "fonts/Marker Felt.ttf", 42);
    nameLabel->setAnchorPoint({0.0f, 0.0f});
    nameLabel->setPosition(w * 0.375f, h * 0.753f);
    addChild(nameLabel, -1);
    // What the player reads: the same name on the panel, under the crest.
    shownName = ScreenParts::addTeamName(panel.get(), ScreenParts::kPickerNameAt, nameLabel->getString());

    RefPtr<engine::Menu> menu = engine::Menu::create();
    ScreenParts::addArrows(menu.get(), {w * 0.117f, h * 0.5f}, kPrevious, {w * 0.882f, h * 0.5f}, kNext,
                           [this](engine::Ref* sender) { leftRightButtonClicked(sender); });
    backButton = ScreenParts::addButton("back_btn.png", "back_touch.png", {w * -0.234f, h * 0.0819f},
                                    [this](engine::Ref* sender) { keyBackClicked(sender); }, menu.get());
    if (backButton) backButton->runAction(engine::MoveTo::create(0.2f, {w * 0.129f, h * 0.081f}));
    beginButton = ScreenParts::addButton("begin.png", "begin.png", {w * 1.234f, h * 0.081f},
                                     [this](engine::Ref* sender) { playClicked(sender); }, menu.get());
    if (beginButton) beginButton->runAction(engine::MoveTo::create(0.2f, {w * 0.871f, h * 0.081f}));
    addChild(menu, 0);

    auto touches = engine::TouchListenerAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { touchesBegan(t); };
    addEventListener(touches);
    ScreenParts::listenForBackKey(this, [this] { keyBackClicked(this); });
    return true;
}

void T20::seekBar() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    battingBar = ScreenParts::addStrengthBar(panel.get(), {w * 0.257f, h * 0.1208f}, 0.0f);
    bowlingBar = ScreenParts::addStrengthBar(panel.get(), {w * 0.257f, h * 0.0555f}, 0.0f);

    batting.clear();
    bowling.clear();
    for (const engine::PlistValue& name : names) ScreenParts::appendStrengths(teams, name.asString(), batting, bowling);
}

void T20::creatImages() {
    teamTemplates.clear();
    flagTemplates.clear();
    for (int i = 0; i < kTeamCount; ++i) {
        teamTemplates.push_back(frameSprite(entryOf(i, "Dress") + "_team.png"));
        flagTemplates.push_back(frameSprite(entryOf(i, "Flag") + ".png"));
    }
}

void T20::teamNameFunction() {
    playClick(ScreenParts::kPageClick);
    const std::size_t at = std::size_t(index);
    nameLabel->setString(at < names.size() ? names[at].asString() : std::string());
    shownName->setString(nameLabel->getString());
    ScreenParts::showTeam(teamTemplates, flagTemplates, batting, bowling, index, teamPicture.get(), flag.get(),
                          battingBar.get(), bowlingBar.get());
}

int T20::stepIndex(int index, int direction) { return ScreenParts::wrapStep(index, direction, kTeamCount); }

void T20::step(int direction) {
    index = stepIndex(index, direction);
    teamNameFunction();
}

void T20::leftRightButtonClicked(engine::Ref* sender) {
    if (const int direction = ScreenParts::arrowDirection(sender, kPrevious, kNext)) step(direction);
}

void T20::touchesBegan(const std::vector<engine::Touch*>& touches) {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const engine::Rect previousHalf{0, h * 0.151f, w * 0.5f, h * 0.651f};
    const engine::Rect nextHalf{w * 0.5f, h * 0.151f, w * 0.5f, h * 0.651f};
    ScreenParts::stepOnHalves(touches, previousHalf, nextHalf, [this](int direction) { step(direction); });
}

void T20::playClicked(engine::Ref*) {
    playClick();
    const std::string team = nameLabel->getString();
    auto& prefs = engine::Preferences::instance();
    prefs.setBool(PreferenceKeys::kFirstPlayT20, false);
    prefs.setString(PreferenceKeys::kMyTeamT20, team);
    engine::Director::instance().replaceScene(SelectT20Opponent::scene(team));
}

void T20::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}
