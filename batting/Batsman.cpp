/*
 * Drives one skeleton through its stance and stroke on track 0. create has to run first; until
 * then the other calls do nothing or return an empty string.
 */
#include "batting/Batsman.h"

#include "engine/skeleton/SkeletonNode.h"

namespace {

// The unchecked cast holds because create, the one place that sets the member, stores a
// SkeletonNode.
engine::SkeletonNode* skeletonOf(const engine::RefPtr<engine::Node>& node) {
    return static_cast<engine::SkeletonNode*>(node.get());
}

}  // namespace

void Batsman::create(const std::string& skin, float mixSeconds) {
    engine::RefPtr<engine::SkeletonNode> node =
        engine::SkeletonNode::create("morning/skeleton.json", "morning/skeleton.atlas", 0.35f);
    node->setSkin(skin);
    node->setMix("stance1", "stroke", mixSeconds);
    // Mixes are set per direction, so the way back needs its own.
    node->setMix("stroke", "stance1", mixSeconds);
    node->setAnimation(0, "stance1", true);
    skeleton = node;
}

void Batsman::stance() {
    if (!skeleton) return;
    skeletonOf(skeleton)->clearTrack(0);
    skeletonOf(skeleton)->setAnimation(0, "stance1", true);
}

void Batsman::stroke() {
    if (!skeleton) return;
    // Without clearing, the added stroke would queue behind the looping stance.
    skeletonOf(skeleton)->clearTrack(0);
    skeletonOf(skeleton)->addAnimation(0, "stroke", false, 0.0f);
}

void Batsman::settle() {
    if (!skeleton) return;
    skeletonOf(skeleton)->setToSetupPose();
    skeletonOf(skeleton)->addAnimation(0, "stance1", true, 0.0f);
}

void Batsman::setSkin(const std::string& skin) {
    if (skeleton) skeletonOf(skeleton)->setSkin(skin);
}

std::string Batsman::skinName() const { return skeleton ? skeletonOf(skeleton)->skinName() : ""; }

std::string Batsman::currentAnimation() const { return skeleton ? skeletonOf(skeleton)->currentAnimation(0) : ""; }
