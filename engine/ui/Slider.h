// Slider: a horizontal control for a value between a minimum and a maximum (the volume
// sliders). Three pictures: the track, the filled part (shown from its left end up to the
// value's fraction) and the thumb (at the end of the filled part). A touch that begins on it
// moves the thumb to the finger and sets the value from the touch's x, and dragging carries on
// doing so; the far left gives exactly the minimum and the far right exactly the maximum. The
// value-changed callback runs for each change made by touch (setValue does not call it). It
// claims touches through a one-by-one listener that swallows them.
#pragma once

#include <functional>
#include <string>

#include "engine/director/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Slider : public Node {
public:
    enum class EventType { ValueChanged = 0 };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    // Each picture is the sprite-sheet frame of that name when one is loaded, else a picture
    // file. Never null: a missing picture is logged and shows nothing.
    static RefPtr<Slider> create(const std::string& track, const std::string& fill, const std::string& thumb);
    Slider(RefPtr<Sprite> track, RefPtr<Sprite> fill, RefPtr<Sprite> thumb);

    // Changing a bound keeps the value inside the new range.
    void setMinimumValue(float minimum);
    void setMaximumValue(float maximum);
    float minimumValue() const { return minimum_; }
    float maximumValue() const { return maximum_; }
    // Clamped to the range.
    void setValue(float value);
    float value() const { return value_; }
    void setValueChangedCallback(Callback callback) { callback_ = std::move(callback); }

    Sprite* trackSprite() const { return track_.get(); }
    Sprite* fillSprite() const { return fill_.get(); }
    Sprite* thumbSprite() const { return thumb_.get(); }

private:
    // The thumb travels along the filled part's full length, from x0 to x1 (node space).
    float travelStart() const;
    float travelLength() const;
    void layout();
    bool hits(Vec2 worldPoint) const;
    void follow(Touch* touch);

    RefPtr<Sprite> track_, fill_, thumb_;
    Rect fillRect_;  // the filled part's whole picture
    float minimum_ = 0, maximum_ = 1, value_ = 0;
    Callback callback_;
    int touchId_ = -1;
};

}  // namespace engine
