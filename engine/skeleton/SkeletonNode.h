// SkeletonNode: a node that plays a skeleton (the batsman): skins by name, tracks of
// animations with crossfading mixes, the setup pose, and drawing each slot's region as a quad
// in draw order. The node's position is the skeleton's origin; `scale` maps skeleton units to
// the node's points.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TextureAtlas.h"

namespace engine {

class SkeletonNode : public Node {
public:
    // Never null. A file that cannot be read or understood is logged in one line and gives an
    // empty skeleton that draws nothing and quietly ignores every request.
    static RefPtr<SkeletonNode> create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);

    SkeletonNode(std::shared_ptr<const SkeletonData> data, TextureAtlas atlas, std::vector<RefPtr<Texture>> pages,
                 float scale);

    bool isEmpty() const { return data_->empty(); }
    float skeletonScale() const { return scale_; }

    // An unknown name is logged and the current skin stays.
    void setSkin(const std::string& name);
    // Empty before the first setSkin: every slot shows its default region.
    std::string skinName() const;

    // Requests naming an unknown animation (or a track outside 0..7) are logged and ignored.
    void setMix(const std::string& from, const std::string& to, float seconds);
    void setAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    void clearTrack(int track = 0);
    void clearTracks();
    // Every bone's local pose back to the setup pose at once. The picture changes at the next
    // frame's update, when the tracks pose the bones again from the setup pose; so resetting and
    // queueing an animation at the end of a stroke glides from the follow-through through the
    // mix, with no flash of the setup pose in between.
    void setToSetupPose();
    // The animation playing on the track, empty when none.
    std::string currentAnimation(int track = 0) const;
    bool isMixing(int track = 0) const { return state_.isMixing(track); }

    // Posed as of the last update.
    const Skeleton& skeleton() const;

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, float alpha) override;

private:
    struct SlotPicture {
        const Texture* texture = nullptr;  // null: the slot draws nothing
        Rect pixels;
    };
    void resolvePictures();
    bool accepted(bool ok, const std::string& what) const;
    void settlePose() const;

    std::shared_ptr<const SkeletonData> data_;
    TextureAtlas atlas_;
    std::vector<RefPtr<Texture>> pages_;
    float scale_;
    // Posed lazily from the tracks (settlePose), so a skeleton nobody draws costs no posing.
    mutable Skeleton skeleton_;
    mutable bool posePending_ = false;
    AnimationState state_;
    std::vector<SlotPicture> pictures_;
};

}  // namespace engine
