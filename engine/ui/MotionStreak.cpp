#include "engine/ui/MotionStreak.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/TextureCache.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine {

RefPtr<MotionStreak> MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                                          const std::string& textureFile) {
    RefPtr<Texture> texture;
    if (!textureFile.empty()) texture = TextureCache::instance().addImage(textureFile);
    auto streak = makeRef<MotionStreak>(fadeSeconds, minSegment, strokeWidth, std::move(texture));
    streak->setColor(color);
    return streak;
}

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, RefPtr<Texture> texture)
    : fade_(std::max(fadeSeconds, 1e-3f)),
      minSegment_(std::max(minSegment, 0.0f)),
      width_(strokeWidth),
      texture_(std::move(texture)) {
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    if (!isShown(this)) {
        points_.clear();
        return;
    }
    for (Point& p : points_) p.age += dt;
    auto faded = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < fade_; });
    points_.erase(points_.begin(), faded);

    Vec2 here = convertToWorldSpace({0, 0});
    if (points_.empty() || points_.back().position.distance(here) >= minSegment_) {
        points_.push_back({here, 0});
    }
}

void MotionStreak::draw(Renderer& renderer, const Affine& world, float alpha) {
    // The head is where the node is now, which may be past the last sample (it moved this frame).
    Vec2 head = world.apply({0, 0});
    bool headAdded = points_.empty() || points_.back().position.distance(head) > 1e-3f;
    size_t count = points_.size() + (headAdded ? 1 : 0);
    if (count < 2) return;
    auto at = [&](size_t i) { return i < points_.size() ? points_[i] : Point{head, 0}; };

    Color tint = color();
    float half = width_ * 0.5f;
    vertices_.clear();
    for (size_t i = 0; i < count; ++i) {
        // Across the trail: perpendicular to the way it runs through this point.
        Point p = at(i);
        Vec2 along = at(i + 1 < count ? i + 1 : i).position - at(i > 0 ? i - 1 : i).position;
        float length = along.length();
        Vec2 across = length > 0 ? Vec2(-along.y / length, along.x / length) * half : Vec2(0, half);
        float life = std::clamp(1.0f - p.age / fade_, 0.0f, 1.0f);
        Color c = tint;
        c.a = std::uint8_t(std::lround(255.0f * alpha * life));
        // The picture's middle row is the trail's cross-section (a round glow works as well as
        // a stripe); the fade along the trail comes from the alpha.
        vertices_.push_back({p.position + across, {0, 0.5f}, c});
        vertices_.push_back({p.position - across, {1, 0.5f}, c});
    }
    renderer.drawTriangleStrip(texture_.get(), vertices_.data(), vertices_.size(), blend_);
}

}  // namespace engine
