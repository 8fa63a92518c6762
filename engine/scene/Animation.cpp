/*
 * Builds an animation from a list of frames that share one delay and a loop count. The list
 * factory and the file and name helpers all add through addSpriteFrame(), which refuses null, so
 * the stored list never holds a null frame and a failed lookup comes back as false.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

RefPtr<Animation> Animation::create(float delayPerFrame, unsigned loops) {
    auto animation = makeRef<Animation>();
    animation->delay_ = delayPerFrame;
    animation->loops_ = loops;
    return animation;
}

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerFrame, unsigned loops) {
    auto animation = create(delayPerFrame, loops);
    // Null entries are skipped silently: three entries with one null, at 0.1 s and one loop, last
    // 0.2 s.
    for (auto& frame : frames) animation->addSpriteFrame(std::move(frame));
    return animation;
}

bool Animation::addSpriteFrame(RefPtr<SpriteFrame> frame) {
    if (!frame) return false;
    frames_.push_back(std::move(frame));
    return true;
}

bool Animation::addSpriteFrameWithFile(const std::string& file) {
    return addSpriteFrame(SpriteFrame::createWithFile(file));
}

bool Animation::addSpriteFrameWithFile(const std::string& file, const Rect& rectPixels) {
    return addSpriteFrame(SpriteFrame::createWithFile(file, rectPixels));
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
    return addSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

}  // namespace engine
