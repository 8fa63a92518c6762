// Skeleton: one posed instance of SkeletonData: each bone's local pose and world transform
// (in skeleton space) and the skin that picks the region drawn in each slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Every bone's local pose back to the one the file defines.
    void setToSetupPose();
    const std::vector<BonePose>& setupPose() const { return setup_; }
    const std::vector<BonePose>& pose() const { return pose_; }
    void setPose(std::vector<BonePose> pose);

    // Bone space to skeleton space, parents before children, as of the last
    // updateWorldTransforms (local pose changes show once it runs).
    const Affine& boneWorld(int bone) const { return world_[bone]; }
    void updateWorldTransforms();

    // False (keeping the current skin) when the data has no skin of that name.
    bool setSkin(const std::string& name);
    const Skin* skin() const { return skin_; }
    // The region a slot draws with the current skin; empty when the slot shows nothing.
    const std::string& slotRegion(int slot) const;
    // Corners (bottom-left, bottom-right, top-right, top-left) of a slot's picture in skeleton
    // space; false when the slot shows nothing.
    bool slotCorners(int slot, Vec2 corners[4]) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> setup_;
    std::vector<BonePose> pose_;
    std::vector<Affine> world_;
    const Skin* skin_ = nullptr;
};

}  // namespace engine
