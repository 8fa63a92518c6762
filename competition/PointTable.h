// The World Cup points table: the fourteen national teams in their two groups of seven,
// ordered by points, one group shown at a time (the player's first; touch a group's header to
// switch), each team's badge and name with its matches, wins, losses, ties and points, the
// player's row edged in gold, as the career it is given holds them. Building it also refreshes the
// class-level standings gVA and gVB. Continue hands the career to the fixture picker of the
// player's team.
#pragma once

#include <string>
#include <vector>

#include "career/WorldCupCareer.h"
#include "engine/base/Ref.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
class ScrollView;
class Touch;
}  // namespace engine

class PointTable : public engine::Layer {
public:
    // The team names of the first and second group, fewest points first: refilled by every
    // sortPoints(), so by every points table built.
    static std::vector<engine::PlistValue> gVA;
    static std::vector<engine::PlistValue> gVB;

    static engine::RefPtr<engine::Scene> scene(WorldCupCareer career);
    explicit PointTable(WorldCupCareer career);

    ~PointTable() override;
    bool init() override;

    // One flag sprite per team of each group, in group-list order.
    void setTexture();
    // Orders both groups by points into the sorted lists, gVA and gVB.
    void sortPoints();
    // Continue: to the fixture picker of the career's team ("MYTEAM").
    void keyBackClicked(engine::Ref* sender);

    // What the tests see of the screen: each group's list and its header, [0] the first group.
    // It looks into the layer and lasts as long as the layer.
    struct View {
        engine::ScrollView* groupView[2];
        engine::Sprite* groupHeader[2];
    };
    View view() const {
        return {{firstGroupView.get(), secondGroupView.get()}, {firstGroupHeader.get(), secondGroupHeader.get()}};
    }

private:
    void addHeader();
    void addGroupView(int group);
    void addFooter();
    void showGroup(int group);
    // 1 when the player's team ("MYTEAM") is in the second group, else 0.
    int playersGroup() const;
    void touchesEnded(const std::vector<engine::Touch*>& touches);

    const WorldCupCareer career;
    // [0] the first group, [1] the second.
    std::vector<int> groupIndices[2];
    std::vector<engine::RefPtr<engine::Sprite>> groupFlagSprites[2];
    std::vector<int> sortedIndices[2];
    std::vector<engine::RefPtr<engine::Sprite>> sortedFlagSprites[2];
    std::vector<std::string> columnTitles;
    std::vector<engine::RefPtr<engine::Label>> columnLabels;
    engine::RefPtr<engine::ScrollView> firstGroupView;
    engine::RefPtr<engine::ScrollView> secondGroupView;
    engine::RefPtr<engine::Sprite> firstGroupHeader;
    engine::RefPtr<engine::Sprite> secondGroupHeader;
    engine::Vec2 touchPoint;
};
