#include "competition/PointTable.h"

#include <algorithm>
#include <array>
#include <utility>

#include "competition/Standings.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "screens/SelectOpponent.h"

using engine::Label;
using engine::PlistValue;
using engine::RefPtr;
using engine::Sprite;

// Team names in ascending standings order, gVA for the first group and gVB for the second. They
// are static and so outlive the screen, which is why sortPoints clears them before filling them
// again.
std::vector<PlistValue> PointTable::gVA;
std::vector<PlistValue> PointTable::gVB;

namespace {

const char* const kFont = "fonts/Teko-Regular.ttf";
constexpr float kFontSize = 42.0f;
// The rows' scroll view and its inner area; the footer's top edge; half a row's height.
constexpr float kViewHeight = 420.0f;
constexpr float kInnerHeight = 820.0f;
constexpr float kFooterTop = 72.0f;
constexpr float kRowHalf = 43.0f;
// The team column, left of the first divider (235): the team's badge, smaller than elsewhere,
// then its name, drawn smaller still when it would run into the divider.
constexpr float kBadgeX = 68.0f;
constexpr float kBadgeScale = 0.7f;
constexpr float kNameX = 106.0f;
constexpr float kNameWidth = 122.0f;
constexpr float kNameSize = 32.0f;

// Columns, left to right on screen: Match, Tie, Lost, Won, Points. The header lists them in
// the order of the titles below, each at its column's x.
const std::array<const char*, 5> kColumnTitles{"Tie", "Match", "Lost", "Won", "Points"};
const std::array<float, 5> kColumnX{526.0f, 322.0f, 723.0f, 927.0f, 1134.0f};
// The number of the record shown in each column, same order as the titles.
const std::array<int WorldCupRecord::*, 5> kColumnNumbers{&WorldCupRecord::tie, &WorldCupRecord::matches,
                                                          &WorldCupRecord::lost, &WorldCupRecord::won,
                                                          &WorldCupRecord::points};

// The two header pictures, touched to switch groups; edges included.
const engine::Rect kFirstHeaderArea{0.0f, 485.0f, 636.0f, 115.0f};
// The strip between x 636 and 640 belongs to neither area. Both start at y 485, above the 420 high
// row view, so a touch on a row does not switch groups.
const engine::Rect kSecondHeaderArea{640.0f, 485.0f, 636.0f, 115.0f};

RefPtr<Label> columnLabel(const std::string& text, float x, float y) {
    RefPtr<Label> label = Label::createWithTTF(text, kFont, kFontSize);
    label->setPosition(x, y);
    return label;
}

}  // namespace

engine::RefPtr<engine::Scene> PointTable::scene(WorldCupCareer career) {
    return engine::sceneWithLayer<PointTable>(std::move(career));
}

PointTable::PointTable(WorldCupCareer career) : career(std::move(career)) {}

// The cache lets go of every picture; those still on screen live on in their sprites, the
// table's own are freed with it.
PointTable::~PointTable() { engine::TextureCache::instance().removeAllTextures(); }

bool PointTable::init() {
    if (!Layer::init()) return false;

    columnTitles.assign(kColumnTitles.begin(), kColumnTitles.end());

    if (RefPtr<Sprite> background = Sprite::create("point_screen.jpg")) {
        background->setPosition(640.0f, 360.0f);
        addChild(background);
    }
    setTexture();
    sortPoints();
    addHeader();
    addGroupView(0);
    addGroupView(1);

    firstGroupHeader = Sprite::createWithSpriteFrameName("group_A.png");
    secondGroupHeader = Sprite::createWithSpriteFrameName("group_B.png");
    if (firstGroupHeader) {
        firstGroupHeader->setPosition(320.0f, 567.0f);
        addChild(firstGroupHeader);
    }
    if (secondGroupHeader) {
        secondGroupHeader->setPosition(957.0f, 567.0f);
        addChild(secondGroupHeader);
    }
    // The table opens on the player's group (the first when the player has none).
    showGroup(playersGroup());
    addFooter();

    auto touches = engine::TouchListenerAllAtOnce::create();
    touches->onTouchesEnded = [this](const std::vector<engine::Touch*>& ended) { touchesEnded(ended); };
    addEventListener(touches);
    return true;
}

void PointTable::setTexture() {
    // The second group first, as the two lists are independent of each other.
    for (int group : {1, 0}) {
        const std::vector<int>& indices = group == 0 ? Standings::firstGroup() : Standings::secondGroup();
        groupIndices[group].clear();
        groupFlagSprites[group].clear();
        for (int index : indices) {
            const std::string flag = career.nations().flag(index);
            groupFlagSprites[group].push_back(Sprite::createWithSpriteFrameName(flag + " (2).png"));
            groupIndices[group].push_back(index);
        }
    }
}

void PointTable::sortPoints() {
    gVA.clear();
    gVB.clear();
    for (int group : {0, 1}) {
        std::vector<PlistValue>& standings = group == 0 ? gVA : gVB;
        sortedIndices[group].clear();
        sortedFlagSprites[group].clear();
        for (std::size_t position : Standings::ascendingOrder(career, groupIndices[group])) {
            const int index = groupIndices[group][position];
            sortedIndices[group].push_back(index);
            sortedFlagSprites[group].push_back(groupFlagSprites[group][position]);
            standings.emplace_back(career.nations().name(index));
        }
    }
}

void PointTable::addHeader() {
    columnLabels.clear();
    for (std::size_t i = 0; i < columnTitles.size(); ++i) {
        if (RefPtr<Sprite> divider = Sprite::createWithSpriteFrameName("divider.png")) {
            // Dividers stand at x 235, 435, 635, 835 and 1035, each to the left of a column on
            // screen. Divider i therefore does not belong to title i: the first one precedes
            // "Match", not "Tie".
            divider->setPosition(200.0f * static_cast<float>(i) + 235.0f, 475.0f);
            divider->setScaleY(0.75f);
            addChild(divider, 4);
        }
        RefPtr<Label> title = columnLabel(columnTitles[i], kColumnX[i], 453.0f);
        addChild(title, 4);
        columnLabels.push_back(title);
    }
}

void PointTable::addGroupView(int group) {
    RefPtr<engine::ScrollView> view = engine::ScrollView::create();
    view->setDirection(engine::ScrollView::Direction::Vertical);
    view->setBounceEnabled(true);
    const float width = engine::Director::instance().designSize().width;
    view->setContentSize({width, kViewHeight});
    view->setInnerContainerSize({width, kInnerHeight});
    view->setPosition(0.0f, 0.0f);

    const std::string& myTeam = career.myTeam();
    int myRow = -1;
    for (std::size_t row = 0; row < sortedIndices[group].size(); ++row) {
        const float y = 100.0f * static_cast<float>(row);
        const int index = sortedIndices[group][row];
        const std::string name = career.nations().name(index);
        // The player's row is edged in gold.
        const bool mine = !myTeam.empty() && name == myTeam;
        if (mine) myRow = static_cast<int>(row);
        if (RefPtr<Sprite> tab = Sprite::createWithSpriteFrameName(mine ? "tab_mine.png" : "tab.png")) {
            tab->setPosition(640.0f, y + 160.0f);
            view->addChild(tab, 3);
        }
        if (const RefPtr<Sprite>& flag = sortedFlagSprites[group][row]) {
            flag->setPosition(kBadgeX, y + 160.0f);
            flag->setScale(kBadgeScale);
            view->addChild(flag, 3);
        }
        RefPtr<Label> teamName = Label::createWithTTF(name, kFont, kNameSize);
        teamName->setAnchorPoint({0.0f, 0.5f});
        teamName->setPosition(kNameX, y + 156.0f);
        const float nameWidth = teamName->contentSize().width;
        if (nameWidth > kNameWidth) teamName->setScale(kNameWidth / nameWidth);
        view->addChild(teamName, 3);
        const WorldCupRecord record = career.record(name);
        for (std::size_t column = 0; column < kColumnNumbers.size(); ++column)
            view->addChild(columnLabel(std::to_string(record.*kColumnNumbers[column]), kColumnX[column], y + 150.0f),
                           3);
    }
    // The view opens on the top rows; a player's row below them is scrolled up into sight,
    // clear of the footer.
    if (myRow >= 0) {
        const float lowest = -(kInnerHeight - kViewHeight);
        const float shown = std::clamp(kFooterTop + kRowHalf - (160.0f + 100.0f * float(myRow)), lowest, 0.0f);
        if (shown > lowest) view->innerContainer()->setPositionY(shown);
    }
    addChild(view);
    (group == 0 ? firstGroupView : secondGroupView) = view;
}

void PointTable::addFooter() {
    if (RefPtr<Sprite> footer = Sprite::create("point_screen_01.jpg")) {
        footer->setPosition(640.0f, 22.0f);
        // Order 14 keeps the footer in front of rows scrolled down to it, and the menu goes in at
        // 15 so that the button lies over the footer.
        addChild(footer, 14);
    }
    RefPtr<engine::MenuItemImage> continueButton = engine::MenuItemImage::createWithSpriteFrameNames(
        "continue.png", "continue_touch.png", [this](engine::Ref* sender) { keyBackClicked(sender); });
    RefPtr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    if (continueButton) {
        continueButton->setPosition(640.0f, 33.0f);
        menu->addChild(continueButton);
    }
    addChild(menu, 15);
}

int PointTable::playersGroup() const {
    for (int index : groupIndices[1])
        if (static_cast<std::size_t>(index) < career.nations().names().size() &&
            career.nations().name(index) == career.myTeam())
            return 1;
    return 0;
}

// Shows the view and header of one group and hides the other's. The null checks matter because a
// header stays null when its picture is not found.
void PointTable::showGroup(int group) {
    if (firstGroupView) firstGroupView->setVisible(group == 0);
    if (firstGroupHeader) firstGroupHeader->setVisible(group == 0);
    if (secondGroupView) secondGroupView->setVisible(group == 1);
    if (secondGroupHeader) secondGroupHeader->setVisible(group == 1);
}

// Only the first of the ended touches counts. The header areas respond whether or not their
// picture is showing, which is how the hidden group can be reached; a touch elsewhere changes
// nothing.
void PointTable::touchesEnded(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    touchPoint = touches.front()->location();
    if (kFirstHeaderArea.contains(touchPoint)) {
        showGroup(0);
    } else if (kSecondHeaderArea.contains(touchPoint)) {
        showGroup(1);
    }
}

void PointTable::keyBackClicked(engine::Ref*) {
    engine::Director::instance().replaceScene(SelectOpponent::scene(career, career.myTeam()));
}
