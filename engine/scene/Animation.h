// Animation: the frames of a frame-by-frame animation with the delay of each frame, how many
// times it plays and whether the sprite shows its original picture again at the end. Played by
// the Animate action.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    static RefPtr<Animation> create(float delayPerFrame = 0.0f, unsigned loops = 1);
    static RefPtr<Animation> create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame, unsigned loops = 1);

    // Each helper logs and adds nothing when the picture or frame cannot be found; it returns
    // whether a frame was added.
    bool addSpriteFrame(RefPtr<SpriteFrame> frame);
    // The whole picture file.
    bool addSpriteFrameWithFile(const std::string& file);
    // A rectangle (pixels, origin top-left) of a picture file.
    bool addSpriteFrameWithFile(const std::string& file, const Rect& rectPixels);
    // A frame of the sprite-frame cache.
    bool addSpriteFrameWithName(const std::string& frameName);

    const std::vector<RefPtr<SpriteFrame>>& frames() const { return frames_; }
    float delayPerUnit() const { return delay_; }
    void setDelayPerUnit(float delay) { delay_ = delay; }
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool restoreOriginalFrame() const { return restore_; }
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    // frames x delay x loops.
    float duration() const { return float(frames_.size()) * delay_ * float(loops_); }

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0.0f;
    unsigned loops_ = 1;
    bool restore_ = false;
};

}  // namespace engine
