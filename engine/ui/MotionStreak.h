// MotionStreak: a fading trail behind a moving node (the ball). Each frame it samples its own
// position in design space, adding a point once it has moved at least the minimum segment;
// points fade out over the fade time and are then dropped. It draws one textured triangle strip
// of the stroke width, from the oldest point to where it is now, in its colour (the node's
// colour) with alpha falling to zero at the tail; the texture's middle row, stretched across the
// width, shapes its cross-section. A trail that is hidden (it or an ancestor
// invisible) forgets its points, so a ball placed back at the bowler's end while hidden leaves
// no line across the pitch.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
public:
    // textureFile may be empty for a plain-colour trail; a picture that cannot be loaded is
    // logged and the trail is drawn in plain colour.
    static RefPtr<MotionStreak> create(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                                       const std::string& textureFile);

    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, RefPtr<Texture> texture);

    float fadeTime() const { return fade_; }
    float minSegment() const { return minSegment_; }
    float strokeWidth() const { return width_; }
    Texture* texture() const { return texture_.get(); }
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

    // Forgets the trail (for a node moved in one jump while shown).
    void reset() { points_.clear(); }
    std::size_t pointCount() const { return points_.size(); }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, float alpha) override;

private:
    struct Point {
        Vec2 position;  // design space
        float age = 0;
    };

    float fade_;
    float minSegment_;
    float width_;
    RefPtr<Texture> texture_;
    BlendMode blend_ = BlendMode::Normal;
    std::vector<Point> points_;  // oldest first
    std::vector<Vertex> vertices_;
};

}  // namespace engine
