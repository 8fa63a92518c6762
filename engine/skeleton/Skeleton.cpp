/*
 * Holds local bone poses and multiplies them down the hierarchy into world transforms, from which
 * slot corners are computed. Setting a pose leaves the world transforms as they were, so
 * updateWorldTransforms must follow before corners are read.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Scale applies before rotation: at 90 degrees with sx = 2, the x axis maps to about (0, 2).
Affine local(float x, float y, float degrees, float sx, float sy) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {c * sx, s * sx, -s * sy, c * sy, x, y};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    for (const BoneData& b : data_->bones) setup_.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
    setToSetupPose();
    updateWorldTransforms();
}

void Skeleton::setToSetupPose() { setPose(setup_); }

void Skeleton::setPose(std::vector<BonePose> pose) {
    pose_ = std::move(pose);
    // A short pose is filled with default bones and a long one is cut, keeping one pose per bone
    // for the loops that index by bone.
    pose_.resize(setup_.size());
}

void Skeleton::updateWorldTransforms() {
    world_.resize(pose_.size());
    for (size_t i = 0; i < pose_.size(); ++i) {
        const BonePose& p = pose_[i];
        Affine own = local(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        int parent = data_->bones[i].parent;
        // The parent's transform must already be computed in this pass, so parents need lower
        // indexes than their children.
        world_[i] = parent < 0 ? own : world_[parent] * own;
    }
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = data_->findSkin(name);
    if (!skin) return false;
    skin_ = skin;
    return true;
}

const std::string& Skeleton::slotRegion(int slot) const {
    // Returned by reference, so the empty string has to outlive the call.
    static const std::string none;
    const SlotData& s = data_->slots[slot];
    if (s.attachment < 0) return none;
    if (skin_) {
        // A skin changes only the region; slotCorners still takes size and placement from the
        // attachment.
        auto it = skin_->regions.find(slot);
        if (it != skin_->regions.end()) return it->second;
    }
    return data_->attachments[s.attachment].region;
}

bool Skeleton::slotCorners(int slot, Vec2 corners[4]) const {
    const SlotData& s = data_->slots[slot];
    if (s.attachment < 0) return false;
    const RegionAttachment& a = data_->attachments[s.attachment];
    Affine m = world_[s.bone] * local(a.x, a.y, a.rotation, 1, 1);
    // The attachment's origin is its centre: a width of 10 spans -5 to 5.
    float w = a.width * 0.5f, h = a.height * 0.5f;
    corners[0] = m.apply({-w, -h});
    corners[1] = m.apply({w, -h});
    corners[2] = m.apply({w, h});
    corners[3] = m.apply({-w, h});
    return true;
}

}  // namespace engine
